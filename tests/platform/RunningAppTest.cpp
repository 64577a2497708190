#include "platform/desktop/RunningApp.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zintari {

namespace {

// `--data-dir data`, as a player types it in the folder where he keeps it. A socket named by a relative
// path would go to the folder for temporary files, or fail where that has no folder of the name.
TEST(RunningAppTest, TheSocketOfARelativeDataFolderLiesInThatFolder)
{
    const QTemporaryDir here;
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(here.path()));
    ASSERT_TRUE(QDir().mkpath("data"));
    {
        const RunningApp running("data");
        EXPECT_TRUE(QFile::exists(here.filePath("data/zintari.socket")));
    }
    QDir::setCurrent(before);
}

} // namespace

} // namespace zintari
