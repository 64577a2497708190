/*
 * Checks that the readable part of a damaged preferences file outlives a start at which the disk
 * was too full to rewrite it. A tmpfs of 256 KiB is mounted over the temporary folder, so filling
 * it harms nothing else.
 */
#include "engine/Preferences.h"
#include "support/Warnings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#include <unistd.h>

namespace zintari {

namespace {

/// The preferences on a small file system of their own, which the test can fill. Needs root.
class PreferencesOnASmallDisk : public testing::Test
{
protected:
    void SetUp() override
    {
        if (geteuid() != 0)
            GTEST_SKIP() << "mounting a small file system needs root";
        ASSERT_EQ(mount("tmpfs", qPrintable(_folder.path()), "tmpfs", 0, "size=256k"), 0)
            << std::strerror(errno);
        _mounted = true;
    }

    void TearDown() override
    {
        // TearDown also runs after a skip or a failed mount, hence the flag. MNT_DETACH unmounts
        // even if a file there is still open.
        if (_mounted)
            umount2(qPrintable(_folder.path()), MNT_DETACH);
    }

    void FillDisk() const
    {
        QFile filler(_folder.filePath("filler"));
        ASSERT_TRUE(filler.open(QFile::WriteOnly));
        const QByteArray block(4096, 'x');
        // Without the flush, a block could sit in QFile's buffer and count as written on a full
        // disk.
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }

    QTemporaryDir _folder;
    bool _mounted = false;
    // Built from _folder, which must therefore be declared first.
    QString _path = _folder.filePath("preferences.ini");
};

TEST_F(PreferencesOnASmallDisk, WhatADamagedFileKeptIsThereAtTheNextStartEvenWhenItCouldNotBeRewritten)
{
    {
        QFile file(_path);
        ASSERT_TRUE(file.open(QFile::WriteOnly));
        // The last line cut short, as by a power cut under an earlier version.
        file.write("[General]\nAcceptedPrivacyPolicy=1\nUserID=7\nUserToken=ab");
    }
    // Only now, as the damaged file itself had to fit.
    FillDisk();
    {
        const CaughtWarnings logged;
        const Preferences first(_path);
        EXPECT_EQ(first.GetInt("UserID"), 7);
    }

    // Makes room again, so that the next start can save.
    QFile::remove(_folder.filePath("filler"));
    const CaughtWarnings logged;
    const Preferences next(_path);
    EXPECT_EQ(next.GetInt("UserID"), 7)
        << "files now: " << QDir(_folder.path()).entryList().join(' ').toStdString();
    EXPECT_EQ(next.GetInt("AcceptedPrivacyPolicy"), 1);
}

} // namespace

} // namespace zintari
