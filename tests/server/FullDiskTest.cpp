/*
 * Simulates a full disk under the server's database by putting a shim between SQLite and the
 * system's file layer. Install registers the shim as SQLite's default VFS, Open wraps each file it
 * opens, and calls on that file are passed on to the real one, except that writes fail while
 * `full` is set. The fixture installs the shim and restarts the server before a test begins; the
 * tests then flip the flag around their requests and check which are refused, which still work and
 * what is left afterwards.
 */
#include "server/ApiFixture.h"
#include "support/Warnings.h"

#include <sqlite3.h>

#include <atomic>

namespace zintari::server {

namespace {

using namespace std::chrono_literals;

/// The database's files as the system's own, except that while `full` is set every write to them fails
/// as one to a full disk does.
class FullDiskFiles
{
public:
    // Shared by all files opened through the shim, and atomic since a write may happen on another
    // thread than the test's.
    static inline std::atomic<bool> full = false;

    /// For the databases opened from then on, in this process.
    static void Install()
    {
        // A static local runs this once, however many tests call it. A second run would find the
        // shim itself as the default VFS and make it its own parent, so that Open would call
        // itself without end.
        static const bool installed = [] {
            parent = sqlite3_vfs_find(nullptr);
            vfs = *parent;
            // SQLite allocates this many bytes for each open file: the shim's own part, with the
            // parent's file object right behind it.
            vfs.szOsFile = static_cast<int>(sizeof(File)) + parent->szOsFile;
            vfs.zName = "full-disk";
            vfs.xOpen = Open;
            // The 1 makes it the default, so that databases opened without naming a VFS get it.
            return sqlite3_vfs_register(&vfs, 1) == SQLITE_OK;
        }();
        ASSERT_TRUE(installed);
    }

private:
    struct File
    {
        // Must come first, as SQLite knows the object only as a sqlite3_file, and the shim casts
        // that pointer back to File.
        sqlite3_file base;
        sqlite3_file* real;
    };

    static sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }
    static const sqlite3_io_methods& Of(sqlite3_file* file) { return *Real(file)->pMethods; }

    static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
    {
        auto* shim = reinterpret_cast<File*>(file);
        shim->real = reinterpret_cast<sqlite3_file*>(shim + 1);
        // SQLite closes a file whose pMethods is set even when its open failed, so this stays null
        // until the real open has succeeded.
        shim->base.pMethods = nullptr;
        const int status = parent->xOpen(parent, name, shim->real, flags, outFlags);
        if (status == SQLITE_OK)
            shim->base.pMethods = &METHODS;
        return status;
    }

    static inline sqlite3_vfs* parent = nullptr;
    static inline sqlite3_vfs vfs{};

    // clang-format off
    static constexpr sqlite3_io_methods METHODS{
        .iVersion = 3,
        .xClose = [](sqlite3_file* f) { return Of(f).xClose(Real(f)); },
        .xRead = [](sqlite3_file* f, void* data, int size, sqlite3_int64 offset) {
            return Of(f).xRead(Real(f), data, size, offset); },
        .xWrite = [](sqlite3_file* f, const void* data, int size, sqlite3_int64 offset) {
            // The flag is read at each write, so files that are already open are affected too, and
            // nothing of a refused write reaches the real file.
            return full ? SQLITE_FULL : Of(f).xWrite(Real(f), data, size, offset); },
        .xTruncate = [](sqlite3_file* f, sqlite3_int64 size) { return Of(f).xTruncate(Real(f), size); },
        .xSync = [](sqlite3_file* f, int flags) { return Of(f).xSync(Real(f), flags); },
        .xFileSize = [](sqlite3_file* f, sqlite3_int64* size) { return Of(f).xFileSize(Real(f), size); },
        .xLock = [](sqlite3_file* f, int lock) { return Of(f).xLock(Real(f), lock); },
        .xUnlock = [](sqlite3_file* f, int lock) { return Of(f).xUnlock(Real(f), lock); },
        .xCheckReservedLock = [](sqlite3_file* f, int* out) { return Of(f).xCheckReservedLock(Real(f), out); },
        .xFileControl = [](sqlite3_file* f, int op, void* arg) { return Of(f).xFileControl(Real(f), op, arg); },
        .xSectorSize = [](sqlite3_file* f) { return Of(f).xSectorSize(Real(f)); },
        .xDeviceCharacteristics = [](sqlite3_file* f) { return Of(f).xDeviceCharacteristics(Real(f)); },
        .xShmMap = [](sqlite3_file* f, int region, int size, int extend, void volatile** memory) {
            return Of(f).xShmMap(Real(f), region, size, extend, memory); },
        .xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
            return Of(f).xShmLock(Real(f), offset, n, flags); },
        .xShmBarrier = [](sqlite3_file* f) { Of(f).xShmBarrier(Real(f)); },
        .xShmUnmap = [](sqlite3_file* f, int deleteFlag) { return Of(f).xShmUnmap(Real(f), deleteFlag); },
        .xFetch = [](sqlite3_file* f, sqlite3_int64 offset, int size, void** pages) {
            return Of(f).xFetch(Real(f), offset, size, pages); },
        .xUnfetch = [](sqlite3_file* f, sqlite3_int64 offset, void* pages) {
            return Of(f).xUnfetch(Real(f), offset, pages); },
    };
    // clang-format on
};

class ServerOnAFullDisk : public ApiFixture
{
protected:
    ServerOnAFullDisk()
    {
        // The order matters: a database opened earlier keeps the system's own files, so the server
        // has to open its database anew after the install.
        FullDiskFiles::Install();
        _client = "127.0.9.1";
        Restart();
    }
    // The flag is static and would otherwise stay set for the next test when an assertion ends
    // this one early.
    ~ServerOnAFullDisk() override { FullDiskFiles::full = false; }
};

TEST_F(ServerOnAFullDisk, AChangeIsRefusedWithATryAgainWhileASignedInDeviceGoesOn)
{
    const User anna = Register("Anna");
    ASSERT_TRUE(Submit(anna, 100).success);
    // So that the token's use is to be noted again.
    _now += 48h;

    FullDiskFiles::full = true;
    const CaughtWarnings logged;
    EXPECT_TRUE(AutoLogin(anna).success);
    // Reading needs no room, as only xWrite fails.
    EXPECT_EQ(Send(anna, GetHighscoreRequest{.gametype = Gametype::TILE}).highscore, 100);
    EXPECT_TRUE(Refused(Submit(anna, 200), Refusals::DISK_FULL));
    EXPECT_TRUE(Refused(Login(anna, PASSWORD), Refusals::DISK_FULL));
    EXPECT_TRUE(Refused(Update(anna, {.yob = 1950}), Refusals::DISK_FULL));
    const User bert{.username = "Bert", .email = "bert@example.org", .password = PASSWORD};
    EXPECT_TRUE(Refused(Send(bert, RegisterRequest{}), Refusals::DISK_FULL));
    // Four requests were refused, yet a single warning is expected for all of them.
    EXPECT_EQ(logged.messages.size(), 1) << logged.messages.join('\n').toStdString();

    FullDiskFiles::full = false;
    EXPECT_TRUE(Submit(anna, 300).success);
    EXPECT_EQ(Send(anna, GetHighscoreRequest{.gametype = Gametype::TILE}).highscore, 300);
    EXPECT_TRUE(Login(anna, PASSWORD).success);
}

TEST_F(ServerOnAFullDisk, ASignInOrRegistrationRefusedForTheDiskIsNoAttemptOnceThereIsRoom)
{
    const User anna =
        SendFrom("127.0.9.2", User{.username = "Anna", .email = "anna@example.org", .password = PASSWORD},
                 RegisterRequest{})
            .user.value();

    FullDiskFiles::full = true;
    {
        const CaughtWarnings logged;
        for (int attempt = 0; attempt < 5; ++attempt) {
            EXPECT_TRUE(Refused(Login(anna, PASSWORD), Refusals::DISK_FULL));
            // A new name and address each time, so that none of the five can be refused as already
            // taken.
            const User form{.username = QString("Bert%1").arg(attempt),
                            .email = QString("bert%1@example.org").arg(attempt),
                            .password = PASSWORD};
            EXPECT_TRUE(Refused(Send(form, RegisterRequest{}), Refusals::DISK_FULL));
        }
    }
    FullDiskFiles::full = false;

    // Had the five refusals above counted as wrong passwords do, this sign-in would be refused for
    // too many attempts, although its password is right.
    const LoginResult login = Login(anna, PASSWORD);
    EXPECT_TRUE(login.success) << WriteJson(login).toStdString();
    const RegisterResult registration =
        Send(User{.username = "Bert", .email = "bert@example.org", .password = PASSWORD}, RegisterRequest{});
    EXPECT_TRUE(registration.success) << WriteJson(registration).toStdString();
}

} // namespace

} // namespace zintari::server
