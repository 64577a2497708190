#include "engine/Preferences.h"
#include "support/Warnings.h"

#include <QFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>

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
