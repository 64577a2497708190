/*
 * Runs the server on a tmpfs of one megabyte that a test can fill, and checks what still works,
 * what is refused and what is made up for once there is room. The base fixture mounts the disk and
 * restarts the server with its data there. A second fixture replaces the mail program by a script
 * that fills the disk after taking the mail. The last test uses the ordinary fixture and looks at
 * the database files that a stopped server leaves.
 */
#include "server/ApiFixture.h"
#include "support/Warnings.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>

#include <sys/mount.h>
#include <unistd.h>

namespace zintari::server {

namespace {

using namespace std::chrono_literals;

/// The data on a small file system of its own, which the test can fill. Needs root, to mount it.
class ApiOnASmallDisk : public ApiFixture
{
protected:
    void SetUp() override
    {
        // The skip returns from this function only. TearDown still runs, and a derived SetUp has
        // to ask IsSkipped() before it goes on.
        if (geteuid() != 0)
            GTEST_SKIP() << "mounting a small file system needs root";
        _disk = _folder.filePath("disk");
        ASSERT_TRUE(QDir().mkpath(_disk));
        ASSERT_EQ(mount("tmpfs", qPrintable(_disk), "tmpfs", 0, "size=1m"), 0) << std::strerror(errno);
        // Set only after the mount has succeeded, so that TearDown does not unmount a folder that
        // was never mounted.
        _mounted = true;
        _api.reset();
        _options.dataDir = _disk + "/data";
        Restart();
    }

    void TearDown() override
    {
        // The server goes first, as its database is on the disk. MNT_DETACH then takes the mount
        // away even if some file on it is still open.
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
        // Without the flush, QFile could keep blocks in its own buffer and a write would succeed
        // on a full disk. The loop ends at the first short write or failed flush, after 256 blocks
        // of 4096 bytes at the most. The file stays, and so does the lack of room.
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

    // The server is stopped by now, so the start itself meets the full disk.
    FillDisk();
    const CaughtWarnings logged;
    try {
        Restart();
    } catch (const std::exception& failure) {
        FAIL() << "the server does not start: " << failure.what();
    }
    EXPECT_TRUE(AutoLogin(anna).success);
    EXPECT_EQ(Send(anna, GetHighscoreRequest{.gametype = Gametype::TILE}).highscore, 100);
    // Reading goes on, as the two lines before show, but a new score has to be written and is
    // refused.
    EXPECT_TRUE(Refused(Submit(anna, 200), Refusals::DISK_FULL));
}

/// Its mail program fills the disk once it has the mail, so that the disk is full when the new password
/// is to be stored.
class MailOnASmallDisk : public ApiOnASmallDisk
{
protected:
    void SetUp() override
    {
        ApiOnASmallDisk::SetUp();
        if (IsSkipped())
            return;
        _anna = Register("Anna");
        _options.sendmail = _folder.filePath("send mail");
        QFile file(_options.sendmail);
        ASSERT_TRUE(file.open(QFile::WriteOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // The script copies the mail to its own path plus ".out", which lies outside the small
        // disk and so survives the filling. Then dd writes until no room is left. The exit code 0
        // hides that dd failed, so that the mail counts as sent.
        file.write("#!/bin/sh\ncat > \"$0.out\"\ndd if=/dev/zero of=\"" + _disk.toUtf8() +
                   "/filler\" bs=4k 2>/dev/null\nexit 0\n");
        file.close();
        Restart();
    }

    /// Asks for a new password for Anna and waits for the mail; the password in it, if any.
    QString MailNewPassword()
    {
        EXPECT_TRUE(Send(User{.email = _anna.email}, ForgotPasswordRequest{}).success);
        _api->FinishMail();
        QFile mail(mailPath());
        if (!mail.open(QFile::ReadOnly))
            return {};
        // Gives an empty string when the mail holds no password.
        return QRegularExpression("wachtwoord is: (\\w+)").match(mail.readAll()).captured(1);
    }

    QString mailPath() const { return _options.sendmail + ".out"; }

    User _anna;
};

TEST_F(MailOnASmallDisk, APasswordMailedAsTheDiskFilledSignsInOnceThereIsRoomWithoutASecondMail)
{
    const CaughtWarnings logged;
    const QString password = MailNewPassword();
    ASSERT_FALSE(password.isEmpty());
    ASSERT_EQ(logged.messages.size(), 1);
    EXPECT_TRUE(logged.messages[0].contains("was mailed, but could not be stored"))
        << logged.messages[0].toStdString();

    QFile::remove(_disk + "/filler");
    Database data = OpenDatabase();
    bool stored = false;
    // Looks every 50 ms, for ten seconds at most. Each look has a transaction of its own, which is
    // gone before the sleep.
    for (const QDeadlineTimer patience(10s); !stored && !patience.hasExpired(); QThread::msleep(50)) {
        Transaction transaction(data);
        stored = transaction.Exists("SELECT 1 FROM mailed_passwords WHERE user_id = ?", _anna.id);
    }
    const LoginResult withMailed = Login(_anna, password);
    EXPECT_TRUE(withMailed.success) << "the password that was mailed does not sign in: "
                                    << WriteJson(withMailed).toStdString() << "; "
                                    << logged.messages.join('\n').toStdString();

    // With the first mail gone, a file at this path after the restart can only be a second one.
    EXPECT_TRUE(QFile::remove(mailPath()));
    Restart();
    _api->FinishMail();
    EXPECT_FALSE(QFile::exists(mailPath())) << "a second mail was sent";
    EXPECT_EQ(logged.messages.filter("password").size(), 1) << logged.messages.join('\n').toStdString();
}

TEST_F(MailOnASmallDisk, AStopDoesNotWaitForTheDiskAndTheNextStartMailsAnotherPassword)
{
    const CaughtWarnings logged;
    const QString first = MailNewPassword();
    ASSERT_FALSE(first.isEmpty());
    QElapsedTimer stopping;
    stopping.start();
    _api.reset();
    // The password still cannot be stored here, as the filler is only removed further on.
    EXPECT_LT(stopping.elapsed(), 2000);

    QFile::remove(_disk + "/filler");
    QFile::remove(mailPath());
    Restart();
    _api->FinishMail();
    QFile mail(mailPath());
    ASSERT_TRUE(mail.open(QFile::ReadOnly)) << "no mail after the start";
    const QString second = QRegularExpression("wachtwoord is: (\\w+)").match(mail.readAll()).captured(1);
    EXPECT_FALSE(second.isEmpty());
    EXPECT_NE(second, first);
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
    // This has to hold before the size is looked at, because QFileInfo also gives 0 for a file
    // that does not exist.
    ASSERT_TRUE(QFileInfo::exists(path + "-wal"));
    EXPECT_EQ(QFileInfo(path + "-wal").size(), 0);
    // Only the main file is copied, without its log, so a score found in the copy cannot have come
    // from the log.
    const QString alone = _folder.filePath("alone.sqlite");
    ASSERT_TRUE(QFile::copy(path, alone));
    Database copy(alone, "");
    Transaction transaction(copy);
    EXPECT_TRUE(transaction.Exists("SELECT 1 FROM scores WHERE user_id = ? AND score = 100", anna.id));
}

} // namespace

} // namespace zintari::server
