#include "engine/Picture.h"
#include "framework/Identifiers.h"
#include "framework/Settings.h"
#include "framework/language/LanguageManager.h"
#include "support/AppTest.h"

#include <QDirIterator>
#include <QSvgRenderer>

namespace zintari {

namespace {

using LanguageTest = AppTest;

TEST_F(LanguageTest, TheDictionaryIsCompleteAndHasNoFallback)
{
    LanguageDutch dutch;
    dutch.FillDictionary();
    EXPECT_EQ(dutch.textIDs().size(), 550);
    EXPECT_EQ(LanguageText("FeedbackHighscoreImproved", "12"),
              "Goed bezig! Je hebt je topscore met 12 verbeterd.");
    EXPECT_THAT([] { LanguageText("NoSuchText"); },
                testing::ThrowsMessage<LookupError>(testing::HasSubstr("NoSuchText")));
}

TEST_F(LanguageTest, AnUnknownStoredLanguageGivesDutch)
{
    Prefs().SetString("CurrentLanguage", "English");
    LanguageManager& languages = LanguageManager::Instance();
    languages.Init();
    languages.DetermineAndSetInitialLanguage();
    EXPECT_EQ(LanguageText("Yes"), "Ja");
    EXPECT_EQ(Prefs().GetString("CurrentLanguage"), "Dutch");
}

TEST_F(LanguageTest, EveryPictureIdHasItsNameAndItsPicture)
{
    for (const QString prefix : {ImageIDs::GROCERY_PREFIX, ImageIDs::MISC_PREFIX}) {
        for (int number = 1; number <= ImageIDs::AMOUNT; ++number) {
            const QString id = prefix + QString::number(number);
            EXPECT_NE(ImageName(id), "");
            EXPECT_EQ(QSvgRenderer(Picture::FileOf("Images/" + id)).viewBox(), QRect(0, 0, 256, 256))
                << qPrintable(id);
        }
    }
}

TEST(SettingsTest, TheProtocolVersionFollowsFromTheAppVersion)
{
    const std::pair<const char*, int> cases[] = {
        {"1.4", 140}, {"1.40", 140}, {"1.2.3", 123}, {"2", 200}, {"2.10.1", 2101}};
    for (const auto& [version, protocol] : cases)
        EXPECT_EQ(Settings::ProtocolVersionOf(version), protocol) << version;
    EXPECT_EQ(Settings::SERVER_VERSION_NR, 140);
}

} // namespace

} // namespace zintari
