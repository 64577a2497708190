/*
 * Runs Preferences on real files in a temporary folder: what a save leaves on the disk, what is
 * rescued from a damaged file, what is set aside and cleaned up, and what happens when a save
 * fails. A second object on the same path plays the next run of the program, since it has only the
 * file to go by. An fsync defined here takes the place of the system's in this test program and
 * notes the names of synced files for the thread that asks for it.
 */
#include "engine/Preferences.h"
#include "support/Warnings.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <gmock/gmock.h>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

/// What this thread has asked to be put on the disk while it noted so, oldest first. Other threads,
/// such as a database's, sync too and are left out.
thread_local bool noteSyncs = false;
// Not cleared between saves, so a reader looks at its end.
thread_local QStringList synced;

} // namespace

// Stands in for the system's own, which it calls, to note what is synced.
extern "C" int fsync(int descriptor)
{
    // RTLD_NEXT finds the definition after this one; a plain call to fsync would come back here
    // without end.
    static const auto systemFsync = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    // The link in /proc gives the name a file has at this moment, so one that is synced before its
    // renaming is noted under its temporary name.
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
    // The folder does not exist yet, so the first save has to make it.
    QString path = dir.filePath("new folder/preferences.ini");
};

TEST_F(PreferencesTest, EveryWriteIsThereForTheNextRunAndForItsOwnerOnly)
{
    // Characters that mean something in an INI file: a leading @, quotes, separators, a line end
    // before a bracket, and a space at the end.
    const QString awkward = "@a, \"b\"; é=\n[c] ";
    Preferences first(path);
    first.SetInt("Int", -7);
    first.SetFloat("Float", 0.1F);
    first.SetString("Text", awkward);
    first.SetString("Gone", "soon");
    first.DeleteKey("Gone");

    // `first` is still alive here, so its writes must not wait for its destructor.
    const Preferences second(path);
    EXPECT_EQ(second.GetInt("Int"), -7);
    EXPECT_EQ(second.GetFloat("Float"), 0.1F);
    EXPECT_EQ(second.GetString("Text"), awkward);
    // Text that is not a number gives the caller's default.
    EXPECT_EQ(second.GetInt("Text", 5), 5);
    EXPECT_FALSE(second.HasKey("Gone"));
    // In Qt's permission bits 0x70 is the group and 0x07 is everyone else.
    EXPECT_EQ(QFile::permissions(path).toInt() & 0x77, 0) << "group and others";
}

TEST_F(PreferencesTest, ABatchReachesTheFileOnlyAsAWhole)
{
    Preferences preferences(path);
    {
        const Preferences::Batch batch(preferences);
        preferences.SetInt("A", 1);
        // A fresh object reads the file, which gets the key only when the batch goes out of scope.
        EXPECT_FALSE(Preferences(path).HasKey("A"));
    }
    EXPECT_TRUE(Preferences(path).HasKey("A"));
}

TEST_F(PreferencesTest, ADamagedFileKeepsEveryLineThatCanBeReadAndIsSetAside)
{
    // A, C and E can be read. B's quote is not closed, D stands under a broken section header, F
    // is not valid UTF-8 and G has no line end, so these four are lost.
    const QByteArray damaged = "[General]\nA=1\n\x01\xff garbage\nB=\"unclosed\nC = \" 3\"\n[unclosed\nD=4\n"
                               "[General]\nE=caf\xc3\xa9\nF=\xff\nG=cut";
    QFile file(path = dir.filePath("preferences.ini"));
    ASSERT_TRUE(file.open(QFile::WriteOnly));
    file.write(damaged);
    file.close();

    const CaughtWarnings warnings;
    Preferences preferences(path);
    // One warning for the whole file, not one for each bad line.
    EXPECT_EQ(warnings.messages.size(), 1);
    EXPECT_EQ(preferences.GetInt("A"), 1);
    EXPECT_EQ(preferences.GetString("C"), " 3");
    EXPECT_EQ(preferences.GetString("E"), u"café");
    for (const char* lost : {"B", "D", "F", "G"})
        EXPECT_FALSE(preferences.HasKey(lost)) << lost;

    QFile copy(preferences.setAsideAs());
    ASSERT_TRUE(copy.open(QFile::ReadOnly));
    // The copy is the damaged file byte for byte, including what could not be read.
    EXPECT_EQ(copy.readAll(), damaged);
    // What could be read is in the new file at once, before any write.
    const Preferences next(path);
    // The rewritten file is whole, so the second start sets nothing aside.
    EXPECT_TRUE(next.setAsideAs().isEmpty());
    EXPECT_EQ(next.GetString("E"), u"café");
}

TEST_F(PreferencesTest, AFileCutShortAnywhereLosesOnlyItsLastLine)
{
    path = dir.filePath("preferences.ini");
    const QMap<QString, QString> written{
        {"AudioEnabled", "1"}, {"UserToken", "a1b2c3d4"}, {"Name", "Jan, \"de\" Vries"}};
    {
        Preferences preferences(path);
        for (const auto& [key, value] : written.asKeyValueRange())
            preferences.SetString(key, value);
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QFile::ReadOnly));
    const QByteArray whole = file.readAll();
    file.close();

    // Tries each length from an empty file up to one byte short of the whole.
    for (qsizetype cut = 0; cut < whole.size(); ++cut) {
        ASSERT_TRUE(file.open(QFile::WriteOnly | QFile::Truncate));
        file.write(whole.first(cut));
        file.close();
        const CaughtWarnings warnings;
        const Preferences preferences(path);
        // A line that was cut is lost whole: a token cut short is worse than none.
        const QByteArray complete =
            cut == 0 ? QByteArray() : whole.first(whole.lastIndexOf('\n', cut - 1) + 1);
        // For a cut at 13, the last line end before it is the header's at 9, so the first 10 bytes
        // are complete. A cut at 0 has a case of its own because lastIndexOf takes -1 as the end
        // of the text and would find the last line of the whole file.
        for (const auto& [key, value] : written.asKeyValueRange()) {
            // The line end in front ties the key to the start of a line; the section header above
            // the keys provides it for the first one.
            const bool wholeLine = complete.contains('\n' + key.toUtf8() + '=');
            EXPECT_EQ(preferences.HasKey(key), wholeLine) << key.toStdString() << " cut at " << cut;
            EXPECT_EQ(preferences.GetString(key, "missing"), wholeLine ? value : "missing")
                << key.toStdString() << " cut at " << cut;
        }
        // Copies set aside must not pile up from one cut to the next.
        QFile::remove(preferences.setAsideAs());
    }
}

TEST_F(PreferencesTest, TheFileIsOneThatQSettingsReadsAndWritesAlike)
{
    // Values and keys that the INI format has to escape or treat apart. "@Invalid()" is how
    // QSettings writes a value that is not there, and a group called General must not be mixed up
    // with the section for keys without a group.
    const QMap<QString, QString> values{
        {"Plain", "plain"},
        {"Empty", ""},
        {"Spaces", " lead and trail "},
        {"Separators", "a,b;c=d"},
        {"At", "@at"},
        {"AtAt", "@@two"},
        {"Quotes", "q\"uo\\te"},
        {"Lines", "one\ntwo\r\t"},
        {"Controls", QString("\x01"
                             "1\x1f"
                             "f") +
                         QChar(0)},
        {"Accents", u"é ü €"_qs},
        {"Emoji", u"😀"_qs},
        {"Invalid", "@Invalid()"},
        {"Key With Space", "v"},
        {"Percent%Key", "v"},
        {u"Clé"_qs, "v"},
        {u"Ā"_qs, "v"},
        {"Back\\slash", "v"},
        {"Group/Key", "v"},
        {"General/Key", "v"},
        {"#Hash", "#v"},
        {"Brackets", "[c]"},
    };
    const QString ours = dir.filePath("ours.ini");
    {
        Preferences preferences(ours);
        for (const auto& [key, value] : values.asKeyValueRange())
            preferences.SetString(key, value);
    }
    const QSettings readByQt(ours, QSettings::IniFormat);
    EXPECT_EQ(readByQt.status(), QSettings::NoError);
    // Equal counts show that no key was split, merged or added.
    EXPECT_EQ(readByQt.allKeys().size(), values.size());

    const QString theirs = dir.filePath("theirs.ini");
    {
        // QSettings writes at the latest in its destructor, so this scope ends before the file is
        // read.
        QSettings writtenByQt(theirs, QSettings::IniFormat);
        for (const auto& [key, value] : values.asKeyValueRange())
            writtenByQt.setValue(key, value);
    }
    const Preferences readByUs(theirs);
    EXPECT_TRUE(readByUs.setAsideAs().isEmpty());

    // Each side reads the file that the other one wrote.
    for (const auto& [key, value] : values.asKeyValueRange()) {
        EXPECT_EQ(readByQt.value(key).toString(), value) << key.toStdString();
        EXPECT_EQ(readByUs.GetString(key, "missing"), value) << key.toStdString();
    }
    QFile ourFile(ours), theirFile(theirs);
    ASSERT_TRUE(ourFile.open(QFile::ReadOnly) && theirFile.open(QFile::ReadOnly));
    EXPECT_EQ(ourFile.readAll(), theirFile.readAll());
}

TEST_F(PreferencesTest, AFileTooLargeToBeOursGivesTheDefaults)
{
    path = dir.filePath("preferences.ini");
    const QByteArray line = "Filler=" + QByteArray(100, 'x') + '\n';
    // The limit is 1 MiB: a file of exactly that size is read, one byte more is not.
    for (const auto& [size, read] : {std::pair{1024 * 1024, true}, std::pair{1024 * 1024 + 1, false}}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QFile::WriteOnly | QFile::Truncate));
        QByteArray text = "[General]\nA=1\n";
        // Pads the text to the exact size. For 1048576 bytes, the 14 bytes at the start and 9708
        // lines of 108 leave 98, which become a comment of 97 semicolons and a line end.
        text += line.repeated((size - text.size()) / line.size());
        text += QByteArray(size - text.size() - 1, ';') + '\n';
        ASSERT_EQ(text.size(), size);
        file.write(text);
        file.close();

        const CaughtWarnings warnings;
        Preferences preferences(path);
        EXPECT_EQ(preferences.HasKey("A"), read) << size;
        EXPECT_EQ(preferences.setAsideAs().isEmpty(), read) << size;
        preferences.SetInt("B", 2);
        // The save keeps Filler only if the file was read; otherwise the new file starts from
        // nothing but B.
        EXPECT_EQ(Preferences(path).HasKey("Filler"), read) << size;
    }
}

TEST_F(PreferencesTest, WhatAKilledSaveLeftBehindIsRemovedAtTheStart)
{
    path = dir.filePath("preferences.ini");
    const QDir folder(dir.path());
    // These must stay. A leftover is the file's own name, a dot and six letters or digits; "sound"
    // has five, "Abc1234" has seven, and the others differ in form or in name.
    const QStringList others = {"preferences.ini.20270101T000000.000Z.damaged", "preferences.ini.sound",
                                "preferences.ini.Abc1234", "other.ini.Ab12Cd"};
    for (const QString& name : QStringList{"preferences.ini.Ab12Cd", "preferences.ini.zz99ZZ"} + others) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QFile::WriteOnly));
    }
    // Six letters as well, but a folder, so it stays.
    ASSERT_TRUE(folder.mkdir("preferences.ini.Folder"));

    Preferences(path).SetInt("A", 1);
    QStringList expected = others + QStringList{"preferences.ini", "preferences.ini.Folder"};
    expected.sort();
    EXPECT_EQ(folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name), expected);
}

TEST_F(PreferencesTest, ASaveSyncsTheNewFileBeforeItTakesTheNameAndThenItsFolder)
{
    Preferences preferences(path);
    // Switched on after the constructor, so only the syncs of this one save are noted.
    noteSyncs = true;
    preferences.SetInt("A", 1);
    noteSyncs = false;
    // Only the last two matter; earlier ones, such as for a folder just made, are allowed.
    ASSERT_GE(synced.size(), 2);
    const QFileInfo file(path);
    // A temporary name here proves that the content was synced before the renaming. The path is
    // canonical because the links in /proc are resolved too.
    EXPECT_THAT(synced.at(synced.size() - 2).toStdString(),
                testing::MatchesRegex(QRegularExpression::escape(file.canonicalFilePath()).toStdString() +
                                      "\\.[A-Za-z0-9]{6}"));
    // Syncing the folder is what makes the new name itself last through a power cut.
    EXPECT_EQ(synced.last(), file.canonicalPath());
    EXPECT_EQ(Preferences(path).GetInt("A"), 1);
}

TEST_F(PreferencesTest, AnythingButAPlainFileIsSetAsideUnopened)
{
    path = dir.filePath("preferences.ini");
    const QString pipe = dir.filePath("pipe");
    // Opening a pipe that nobody writes to would block, and /dev/zero below has no end, so a start
    // that opened either one would hang.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QTemporaryDir outside;
    const QString elsewhere = outside.filePath("elsewhere.ini");
    const QByteArray elsewhereText = "[General]\nA=1\n";
    QFile elsewhereFile(elsewhere);
    ASSERT_TRUE(elsewhereFile.open(QFile::WriteOnly));
    elsewhereFile.write(elsewhereText);
    elsewhereFile.close();
    // Compared at the end, since a change of permissions made through a link would land on its
    // target.
    const QFile::Permissions elsewhereMode = elsewhereFile.permissions();
    const QString nowhere = outside.filePath("nowhere.ini");

    const std::pair<const char*, std::function<bool()>> cases[] = {
        {"pipe", [&] { return QFile::rename(pipe, path); }},
        {"folder", [&] { return QDir().mkdir(path); }},
        {"link to a device", [&] { return QFile::link("/dev/zero", path); }},
        {"link to a file elsewhere", [&] { return QFile::link(elsewhere, path); }},
        {"link to nothing", [&] { return QFile::link(nowhere, path); }},
    };
    for (const auto& [thing, putInPlace] : cases) {
        ASSERT_TRUE(putInPlace()) << thing;
        const CaughtWarnings warnings;
        Preferences preferences(path);
        EXPECT_EQ(warnings.messages.size(), 1) << thing;
        EXPECT_FALSE(preferences.HasKey("A")) << thing;
        preferences.SetInt("B", 2);
        EXPECT_EQ(Preferences(path).GetInt("B"), 2) << thing;
        // The save must replace the link, not write through it.
        EXPECT_FALSE(QFileInfo(path).isSymLink()) << thing;
        ASSERT_TRUE(QFile::remove(path));
    }
    // One for each case. QDir::System is needed to list the pipe and the link to nothing.
    EXPECT_EQ(
        QDir(dir.path()).entryList({"preferences.ini.*.damaged"}, QDir::AllEntries | QDir::System).size(), 5);
    ASSERT_TRUE(elsewhereFile.open(QFile::ReadOnly));
    EXPECT_EQ(elsewhereFile.readAll(), elsewhereText);
    EXPECT_EQ(elsewhereFile.permissions(), elsewhereMode);
    // A write through the dangling link would have created this file.
    EXPECT_FALSE(QFileInfo::exists(nowhere));
}

TEST_F(PreferencesTest, TheCopyJustSetAsideIsKeptWhenTheClockWentBack)
{
    // Copies made while the clock was a day ahead of what it is now, their names in another order
    // than the one in which they were set aside.
    path = dir.filePath("preferences.ini");
    const QDir folder(dir.path());
    const QString tomorrow = QDateTime::currentDateTimeUtc().addDays(1).toString(u"yyyyMMdd'T'HHmm");
    const QStringList setAside = {"55", "44", "33", "22", "11"};
    // Made from 55 down to 11, so the one set aside first has the last name of all.
    for (const QString& second : setAside) {
        QFile copy(folder.filePath("preferences.ini." + tomorrow + second + ".000Z.damaged"));
        ASSERT_TRUE(copy.open(QFile::WriteOnly));
        copy.close();
        // Apart by more than the system's coarse clock, by which it notes a change.
        QThread::msleep(25);
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QFile::WriteOnly));
    file.write("[unclosed");
    file.close();

    const CaughtWarnings warnings;
    const Preferences preferences(path);
    ASSERT_FALSE(preferences.setAsideAs().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(preferences.setAsideAs()));
    const QStringList kept = folder.entryList({"preferences.ini.*.damaged"}, QDir::Files);
    // The start adds a sixth copy, and one must go. The new one bears today's time, the earliest
    // name, so choosing by name would delete the very copy that setAsideAs points to.
    EXPECT_EQ(kept.size(), 5);
    EXPECT_FALSE(kept.contains("preferences.ini." + tomorrow + setAside.first() + ".000Z.damaged"))
        << "the first set aside goes first";
}

TEST_F(PreferencesTest, TheLastFewDamagedFilesAreKeptEachUnderItsOwnTime)
{
    path = dir.filePath("preferences.ini");
    // Seven starts for five places: the copies with one and two x's are dropped.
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
    // The names hold the time, so sorting by name gives the order in which they were set aside.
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
    // A plain file under the folder's name keeps the folder from being made, so each save fails
    // while it is there.
    QFile inTheWay(dir.filePath("new folder"));
    ASSERT_TRUE(inTheWay.open(QFile::WriteOnly));
    Preferences preferences(path);

    const CaughtWarnings warnings;
    preferences.SetInt("A", 1);
    EXPECT_EQ(warnings.messages.size(), 1);
    inTheWay.remove();
    preferences.SetInt("B", 2);
    // A save writes all values, not just the one that changed, so A arrives along with B.
    EXPECT_EQ(Preferences(path).GetInt("A"), 1);
}

// A player is told once that his changes will not last, and again only after a save went well between.
TEST_F(PreferencesTest, WhoListensIsToldOnceOfSavesThatFailUntilOneGoesWell)
{
    QFile inTheWay(dir.filePath("new folder"));
    ASSERT_TRUE(inTheWay.open(QFile::WriteOnly));
    Preferences preferences(path);
    const CaughtWarnings warnings;
    preferences.SetInt("A", 1);

    int told = 0;
    preferences.setOnSaveFailed([&] { ++told; });
    // Whoever starts to listen late is told at once of the failure that came before.
    EXPECT_EQ(told, 1) << "a save failed before anyone listened";
    preferences.SetInt("B", 2);
    EXPECT_EQ(told, 1);

    inTheWay.remove();
    // A save that goes well tells nobody, but makes the next failure count as new.
    preferences.SetInt("C", 3);
    EXPECT_EQ(told, 1);
    // That save made the folder, which has to go before a plain file can take its name again.
    ASSERT_TRUE(QDir(dir.filePath("new folder")).removeRecursively());
    ASSERT_TRUE(inTheWay.open(QFile::WriteOnly));
    preferences.SetInt("D", 4);
    EXPECT_EQ(told, 2);
}

} // namespace

} // namespace zintari
