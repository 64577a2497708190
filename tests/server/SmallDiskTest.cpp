#include "server/ApiFixture.h"
#include "support/Warnings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/mount.h>
#include <unistd.h>

namespace zintari::server {

namespace {

/// The data on a small file system of its own, which the test can fill. Needs root, to mount it.
class ApiOnASmallDisk : public ApiFixture
{
protected:
    void SetUp() override
    {
        if (geteuid() != 0)
            GTEST_SKIP() << "mounting a small file system needs root";
        _disk = _folder.filePath("disk");
        ASSERT_TRUE(QDir().mkpath(_disk));
        ASSERT_EQ(mount("tmpfs", qPrintable(_disk), "tmpfs", 0, "size=1m"), 0) << std::strerror(errno);
        _mounted = true;
        _api.reset();
        _options.dataDir = _disk + "/data";
        Restart();
    }

    void TearDown() override
    {
        _api.reset();
        if (_mounted)
            umount2(qPrintable(_disk), MNT_DETACH);
    }

    /// Takes every block that is left.
    void FillDisk()
    {
        QFile filler(_disk + "/filler");
        ASSERT_TRUE(filler.open(QFile::WriteOnly));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        filler.close();
    }

    QString _disk;
    bool _mounted = false;
};

TEST_F(ApiOnASmallDisk, StartsAgainOnAFullDiskAndASignedInDeviceGoesOn)
{
    const User anna = Register("Anna");
    ASSERT_TRUE(Submit(anna, 100).success);
    _api.reset();

    FillDisk();
    const CaughtWarnings logged;
    try {
        Restart();
    } catch (const std::exception& failure) {
        FAIL() << "the server does not start: " << failure.what();
    }
    EXPECT_TRUE(AutoLogin(anna).success);
    EXPECT_EQ(Send(anna, GetHighscoreRequest{.gametype = Gametype::TILE}).highscore, 100);
    EXPECT_TRUE(Refused(Submit(anna, 200), Refusals::DISK_FULL));
}

using StoppedServer = ApiFixture;

/// The log and its index stay for the next start, but the data are all in the database file.
TEST_F(StoppedServer, LeavesTheDataInTheDatabaseFileAndTheLogEmpty)
{
    const User anna = Register("Anna");
    ASSERT_TRUE(Submit(anna, 100).success);
    _api.reset();

    const QString path = _options.dataDir + "/zintari.sqlite";
    EXPECT_TRUE(QFileInfo::exists(path + "-shm"));
    ASSERT_TRUE(QFileInfo::exists(path + "-wal"));
    EXPECT_EQ(QFileInfo(path + "-wal").size(), 0);
    const QString alone = _folder.filePath("alone.sqlite");
    ASSERT_TRUE(QFile::copy(path, alone));
    Database copy(alone, "");
    Transaction transaction(copy);
    EXPECT_TRUE(transaction.Exists("SELECT 1 FROM scores WHERE user_id = ? AND score = 100", anna.id));
}

} // namespace

} // namespace zintari::server
