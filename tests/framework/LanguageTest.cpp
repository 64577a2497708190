/*
 * Checks that the Dutch dictionary covers what the game catalogue and the picture ids ask for,
 * that an unknown text or language is dealt with, and how a version string becomes a protocol
 * number. The completeness tests walk the catalogue and the id ranges themselves, so a newly added
 * game or picture is checked without a change here.
 */
#include "engine/Picture.h"
#include "framework/Identifiers.h"
#include "framework/Settings.h"
#include "framework/language/LanguageManager.h"
#include "games/Catalogue.h"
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
    const QStringList ids = dutch.textIDs();
    // Each game brings its own texts; the rest are counted, so that none is lost.
    const auto ofAGame = [](const QString& id) {
        // A text counts as a game's own as soon as the game's id occurs anywhere in the text's id.
        return std::ranges::any_of(Catalogue().games,
                                   [&](const GameModule* game) { return id.contains(game->id()); });
    };
    // Adding or removing a text that belongs to no game means changing this number too.
    EXPECT_EQ(std::ranges::count_if(ids, [&](const QString& id) { return !ofAGame(id); }), 425);
    for (const GameModule* game : Catalogue().games) {
        EXPECT_TRUE(ids.contains(LanguageTextIDs::GAME_PREFIX + game->id())) << game->id().data();
        // A game that no menu reaches has neither a start screen nor instructions.
        if (game->description().category.isEmpty())
            continue;
        // A game with a due phase has its start text under its id, an underscore and the phase;
        // without one the id alone is used.
        const QString phase = game->DuePhase();
        QStringList needed{LanguageTextIDs::GAME_START_PREFIX + game->id() +
                           (phase.isEmpty() ? "" : "_" + phase)};
        for (const auto& [pages, amount] : game->InstructionPages()) {
            for (int page = 1; page <= amount; ++page)
                needed << LanguageTextIDs::GAME_INSTRUCTIONS_TEXT_PREFIX + pages + QString::number(page);
        }
        for (const QString& id : needed)
            EXPECT_TRUE(ids.contains(id)) << id.toStdString();
    }
    EXPECT_EQ(LanguageText("FeedbackHighscoreImproved", "12"),
              "Goed bezig! Je hebt je topscore met 12 verbeterd.");
    // An unknown id throws and names itself in the message, instead of showing an empty or
    // substitute text.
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
    // The unknown name is also overwritten in the preferences, so the next start finds a valid
    // one.
    EXPECT_EQ(Prefs().GetString("CurrentLanguage"), "Dutch");
}

TEST_F(LanguageTest, EveryPictureIdHasItsNameAndItsPicture)
{
    for (const QString prefix : {ImageIDs::GROCERY_PREFIX, ImageIDs::MISC_PREFIX}) {
        for (int number = 1; number <= ImageIDs::AMOUNT; ++number) {
            const QString id = prefix + QString::number(number);
            EXPECT_NE(ImageName(id), "");
            // A renderer that could not load its file has an empty view box, so this catches a
            // missing picture as well as one of the wrong size.
            EXPECT_EQ(QSvgRenderer(Picture::FileOf("Images/" + id)).viewBox(), QRect(0, 0, 256, 256))
                << qPrintable(id);
        }
    }
}

TEST(SettingsTest, TheProtocolVersionFollowsFromTheAppVersion)
{
    // The dots are dropped and the digits filled up with zeros to at least three: "2" gives 200,
    // and "1.4" and "1.40" both give 140. Longer versions keep all their digits, as 2101 shows.
    const std::pair<const char*, int> cases[] = {
        {"1.4", 140}, {"1.40", 140}, {"1.2.3", 123}, {"2", 200}, {"2.10.1", 2101}};
    for (const auto& [version, protocol] : cases)
        EXPECT_EQ(Settings::ProtocolVersionOf(version), protocol) << version;
    EXPECT_EQ(Settings::SERVER_VERSION_NR, 140);
}

} // namespace

} // namespace zintari
