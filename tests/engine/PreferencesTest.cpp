#include "engine/Preferences.h"
#include "support/Warnings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

/// What this thread has asked to be put on the disk while it noted so, oldest first. Other threads,
/// such as a database's, sync too and are left out.
thread_local bool noteSyncs = false;
thread_local QStringList synced;

} // namespace

// Stands in for the system's own, which it calls, to note what is synced.
extern "C" int fsync(int descriptor)
{
    static const auto systemFsync = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    if (noteSyncs)
        synced.append(QFile::symLinkTarget(QStringLiteral("/proc/self/fd/%1").arg(descriptor)));
    return systemFsync(descriptor);
}

namespace zintari {

namespace {

class PreferencesTest : public testing::Test
{
protected:
    QTemporaryDir dir;
    QString path = dir.filePath("new folder/preferences.ini");
};

TEST_F(PreferencesTest, EveryWriteIsThereForTheNextRunAndForItsOwnerOnly)
{
    const QString awkward = "@a, \"b\"; é=\n[c] ";
    Preferences first(path);
    first.SetInt("Int", -7);
    first.SetFloat("Float", 0.1F);
    first.SetString("Text", awkward);
    first.SetString("Gone", "soon");
    first.DeleteKey("Gone");

    const Preferences second(path);
    EXPECT_EQ(second.GetInt("Int"), -7);
    EXPECT_EQ(second.GetFloat("Float"), 0.1F);
    EXPECT_EQ(second.GetString("Text"), awkward);
    EXPECT_EQ(second.GetInt("Text", 5), 5);
    EXPECT_FALSE(second.HasKey("Gone"));
    EXPECT_EQ(QFile::permissions(path).toInt() & 0x77, 0) << "group and others";
}

TEST_F(PreferencesTest, ABatchReachesTheFileOnlyAsAWhole)
{
    Preferences preferences(path);
    {
        const Preferences::Batch batch(preferences);
        preferences.SetInt("A", 1);
        EXPECT_FALSE(Preferences(path).HasKey("A"));
    }
    EXPECT_TRUE(Preferences(path).HasKey("A"));
}

TEST_F(PreferencesTest, ADamagedFileGivesDefaultsAndAWarningAndIsReplaced)
{
    QFile file(path = dir.filePath("preferences.ini"));
    ASSERT_TRUE(file.open(QFile::WriteOnly));
    file.write("[General]\nA=1\n\x01\xff garbage\n[unclosed");
    file.close();

    const CaughtWarnings warnings;
    Preferences preferences(path);
    EXPECT_FALSE(preferences.HasKey("A"));
    preferences.SetInt("B", 2);
    EXPECT_EQ(Preferences(path).GetInt("B"), 2);
    EXPECT_EQ(warnings.messages.size(), 1);
}

TEST_F(PreferencesTest, ASaveSyncsTheFileAndThenItsFolder)
{
    Preferences preferences(path);
    noteSyncs = true;
    preferences.SetInt("A", 1);
    noteSyncs = false;
    ASSERT_GE(synced.size(), 2);
    const QFileInfo file(path);
    EXPECT_EQ(synced.mid(synced.size() - 2), QStringList({file.canonicalFilePath(), file.canonicalPath()}));
}

TEST_F(PreferencesTest, AnythingButAPlainFileIsSetAsideUnopened)
{
    path = dir.filePath("preferences.ini");
    const QString pipe = dir.filePath("pipe");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const std::pair<const char*, std::function<bool()>> cases[] = {
        {"pipe", [&] { return QFile::rename(pipe, path); }},
        {"folder", [&] { return QDir().mkdir(path); }},
        {"link to a device", [&] { return QFile::link("/dev/zero", path); }},
    };
    for (const auto& [thing, putInPlace] : cases) {
        ASSERT_TRUE(putInPlace()) << thing;
        const CaughtWarnings warnings;
        Preferences preferences(path);
        EXPECT_EQ(warnings.messages.size(), 1) << thing;
        preferences.SetInt("B", 2);
        EXPECT_EQ(Preferences(path).GetInt("B"), 2) << thing;
        ASSERT_TRUE(QFile::remove(path));
    }
    EXPECT_EQ(
        QDir(dir.path()).entryList({"preferences.ini.*.damaged"}, QDir::AllEntries | QDir::System).size(), 3);
}

TEST_F(PreferencesTest, TheLastFewDamagedFilesAreKeptEachUnderItsOwnTime)
{
    path = dir.filePath("preferences.ini");
    for (int start = 1; start <= 7; ++start) {
        QFile file(path);
        ASSERT_TRUE(file.open(QFile::WriteOnly));
        // Of a length of its own, or QSettings could take it for the file that it read last.
        file.write("[unclosed " + QByteArray(start, 'x'));
        file.close();
        const CaughtWarnings warnings;
        Preferences preferences(path);
    }
    const QDir folder(dir.path());
    QStringList kept;
    for (const QString& name : folder.entryList({"preferences.ini.*.damaged"}, QDir::Files, QDir::Name)) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QFile::ReadOnly));
        kept.append(QString::fromUtf8(file.readAll()));
    }
    EXPECT_EQ(kept, QStringList({"[unclosed xxx", "[unclosed xxxx", "[unclosed xxxxx", "[unclosed xxxxxx",
                                 "[unclosed xxxxxxx"}));
}

TEST_F(PreferencesTest, AFailedSaveIsLoggedAndMadeUpForByTheNext)
{
    QFile inTheWay(dir.filePath("new folder"));
    ASSERT_TRUE(inTheWay.open(QFile::WriteOnly));
    Preferences preferences(path);

    const CaughtWarnings warnings;
    preferences.SetInt("A", 1);
    EXPECT_EQ(warnings.messages.size(), 1);
    inTheWay.remove();
    preferences.SetInt("B", 2);
    EXPECT_EQ(Preferences(path).GetInt("A"), 1);
}

} // namespace

} // namespace zintari
