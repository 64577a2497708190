#include "engine/Engine.h"
#include "framework/timer/Timer.h"
#include "games/Players.h"
#include "online/statistics/StatisticsManager.h"
#include "support/AppTest.h"
#include "support/harness/Inspection.h"

namespace zintari {

namespace {

struct PlayThrough
{
    const char* gameId;
    Player player;
    int level;
    Answers answers;
    // What the end screen must show, worked out by hand.
    const char* correct;
    int baseScore;
    int bonus;
    /// Tells rows apart that play one game in different ways.
    const char* variant = "";
};

using enum Answers;

// clang-format off
const PlayThrough PLAY_THROUGHS[] = {
    // Memory games
    // 800 div N per answer; 1.8 s of the window left, at 17, 14 and 11 points a second.
    {"Memory", PlayMemory, 1, AllRight, "6/6", 798, 186},
    {"Memory", PlayMemory, 2, AllRight, "9/9", 1188, 338},
    {"Memory", PlayMemory, 3, AllRight, "12/12", 1584, 480},
    {"Memory", PlayMemory, 1, AllWrong, "0/6", 0, 0},
    {"Memory", PlayMemory, 2, AllWrong, "0/9", 0, 0},
    {"Memory", PlayMemory, 3, AllWrong, "0/12", 0, 0},
    // A name and its feedback take 2 s, which leaves 52, 78 and 104 s at 10, 5 and 4 points a second.
    {"Groceries", PlayGroceries, 1, AllRight, "4/4", 800, 520},
    {"Groceries", PlayGroceries, 2, AllRight, "6/6", 1197, 585},
    {"Groceries", PlayGroceries, 3, AllRight, "8/8", 1600, 832},
    {"Groceries", PlayGroceries, 1, AllWrong, "0/4", 0, 0},
    {"Groceries", PlayGroceries, 2, AllWrong, "0/6", 0, 0},
    {"Groceries", PlayGroceries, 3, AllWrong, "0/8", 0, 0},
    // 2.2, 3.5 and 5.1 s of the window left, at 20 points a second.
    {"Tile", PlayTile, 1, AllRight, "8/8", 800, 352},
    {"Tile", PlayTile, 2, AllRight, "8/8", 1200, 840},
    {"Tile", PlayTile, 3, AllRight, "8/8", 1600, 1632},
    {"Tile", PlayTile, 1, AllWrong, "0/8", 0, 0},
    {"Tile", PlayTile, 2, AllWrong, "0/8", 0, 0},
    {"Tile", PlayTile, 3, AllWrong, "0/8", 0, 0},
    // 8.5 s at 4.6, 12 s at 3.9 and 15.5 s at 3.2 give 39, 47 and 50 per answer, which are not scaled.
    {"PathFinder", PlayPathFinder, 1, AllRight, "8/8", 800, 312},
    {"PathFinder", PlayPathFinder, 2, AllRight, "8/8", 1200, 376},
    {"PathFinder", PlayPathFinder, 3, AllRight, "8/8", 1600, 400},
    {"PathFinder", PlayPathFinder, 1, AllWrong, "0/8", 0, 0},
    {"PathFinder", PlayPathFinder, 2, AllWrong, "0/8", 0, 0},
    {"PathFinder", PlayPathFinder, 3, AllWrong, "0/8", 0, 0},

    // Math games
    // 8, 9.25 and 10.5 s of the window left, at 6 points a second: 48, 56 and 63 per answer.
    {"Correction", PlayCorrection, 1, AllRight, "8/8", 800, 384},
    {"Correction", PlayCorrection, 2, AllRight, "8/8", 1200, 672},
    {"Correction", PlayCorrection, 3, AllRight, "8/8", 1600, 1008},
    {"Correction", PlayCorrection, 1, AllWrong, "0/8", 0, 0},
    {"Correction", PlayCorrection, 2, AllWrong, "0/8", 0, 0},
    {"Correction", PlayCorrection, 3, AllWrong, "0/8", 0, 0},
    // 8, 10 and 12 s left, at 8 points a second.
    {"MathTiles", PlayMathTiles, 1, AllRight, "8/8", 800, 512},
    {"MathTiles", PlayMathTiles, 2, AllRight, "8/8", 1200, 960},
    {"MathTiles", PlayMathTiles, 3, AllRight, "8/8", 1600, 1536},
    {"MathTiles", PlayMathTiles, 1, AllWrong, "0/8", 0, 0},
    {"MathTiles", PlayMathTiles, 2, AllWrong, "0/8", 0, 0},
    {"MathTiles", PlayMathTiles, 3, AllWrong, "0/8", 0, 0},
    // 6, 9 and 15 s left, at 5 points a second, scaled and rounded per answer: 30, 68 and 150.
    {"TileSum", PlayTileSum, 1, AllRight, "8/8", 800, 240},
    {"TileSum", PlayTileSum, 2, AllRight, "8/8", 1200, 544},
    {"TileSum", PlayTileSum, 3, AllRight, "8/8", 1600, 1200},
    {"TileSum", PlayTileSum, 1, AllWrong, "0/8", 0, 0},
    {"TileSum", PlayTileSum, 2, AllWrong, "0/8", 0, 0},
    {"TileSum", PlayTileSum, 3, AllWrong, "0/8", 0, 0},

    // Attention games
    // 7, 8 and 11 s of the window left, at 10 points a second.
    {"Match", PlayMatch, 1, AllRight, "8/8", 800, 560},
    {"Match", PlayMatch, 2, AllRight, "8/8", 1200, 960},
    {"Match", PlayMatch, 3, AllRight, "8/8", 1600, 1760},
    {"Match", PlayMatch, 1, AllWrong, "0/8", 0, 0},
    {"Match", PlayMatch, 2, AllWrong, "0/8", 0, 0},
    {"Match", PlayMatch, 3, AllWrong, "0/8", 0, 0},
    // 6, 7 and 8.5 s left, at 10 points a second.
    {"Sequence", PlaySequence, 1, AllRight, "8/8", 800, 480},
    {"Sequence", PlaySequence, 2, AllRight, "8/8", 1200, 840},
    {"Sequence", PlaySequence, 3, AllRight, "8/8", 1600, 1360},
    {"Sequence", PlaySequence, 1, AllWrong, "0/8", 0, 0},
    {"Sequence", PlaySequence, 2, AllWrong, "0/8", 0, 0},
    {"Sequence", PlaySequence, 3, AllWrong, "0/8", 0, 0},
    // 2 s left, at 9 points a second.
    {"GroceryCounter", PlayGroceryCounter, 1, AllRight, "8/8", 800, 144},
    {"GroceryCounter", PlayGroceryCounter, 2, AllRight, "8/8", 1200, 216},
    {"GroceryCounter", PlayGroceryCounter, 3, AllRight, "8/8", 1600, 288},
    {"GroceryCounter", PlayGroceryCounter, 1, AllWrong, "0/8", 0, 0},
    {"GroceryCounter", PlayGroceryCounter, 2, AllWrong, "0/8", 0, 0},
    {"GroceryCounter", PlayGroceryCounter, 3, AllWrong, "0/8", 0, 0},
    // A queue takes 1 + 29 x 0.2 s, which leaves 13.2, 21.2 and 24.2 s at 3 points a second. No multiplier.
    {"Sorting", PlaySorting, 1, AllRight, "8/8", 800, 320},
    {"Sorting", PlaySorting, 2, AllRight, "8/8", 800, 512},
    {"Sorting", PlaySorting, 3, AllRight, "8/8", 800, 584},
    {"Sorting", PlaySorting, 1, AllWrong, "0/8", 0, 0},
    {"Sorting", PlaySorting, 2, AllWrong, "0/8", 0, 0},
    {"Sorting", PlaySorting, 3, AllWrong, "0/8", 0, 0},
    // No levels and no points.
    {"Unique", PlayUnique, 1, AllRight, "8/8", 0, 0},
    {"Unique", PlayUnique, 1, AllWrong, "0/8", 0, 0},

    // Language games
    // Nothing is revealed yet: 6, 8 and 10 letters tapped, at 5 points each.
    {"LetterRain", PlayLetterRain, 1, AllRight, "8/8", 800, 240},
    {"LetterRain", PlayLetterRain, 2, AllRight, "8/8", 1200, 480},
    {"LetterRain", PlayLetterRain, 3, AllRight, "8/8", 1600, 800},
    {"LetterRain", PlayLetterRain, 1, AllWrong, "0/8", 0, 0},
    {"LetterRain", PlayLetterRain, 2, AllWrong, "0/8", 0, 0},
    {"LetterRain", PlayLetterRain, 3, AllWrong, "0/8", 0, 0},
    // 4, 8 and 13 s left, at 10 points a second.
    {"Anagrams", PlayAnagrams, 1, AllRight, "8/8", 800, 320},
    {"Anagrams", PlayAnagrams, 2, AllRight, "8/8", 1200, 960},
    {"Anagrams", PlayAnagrams, 3, AllRight, "8/8", 1600, 2080},
    {"Anagrams", PlayAnagrams, 1, AllWrong, "0/8", 0, 0},
    {"Anagrams", PlayAnagrams, 2, AllWrong, "0/8", 0, 0},
    {"Anagrams", PlayAnagrams, 3, AllWrong, "0/8", 0, 0},
    // 8, 12 and 17 s left, at 5, 3.8 and 2.6 points a second, not scaled: 40, 46 and 44 per word.
    {"WordSearcher", PlayWordSearcherByTaps, 1, AllRight, "8/8", 800, 320, "Taps"},
    {"WordSearcher", PlayWordSearcherByTaps, 2, AllRight, "8/8", 1200, 368, "Taps"},
    {"WordSearcher", PlayWordSearcherByTaps, 3, AllRight, "8/8", 1600, 352, "Taps"},
    {"WordSearcher", PlayWordSearcherByTaps, 1, AllWrong, "0/8", 0, 0, "Taps"},
    {"WordSearcher", PlayWordSearcherByTaps, 2, AllWrong, "0/8", 0, 0, "Taps"},
    {"WordSearcher", PlayWordSearcherByTaps, 3, AllWrong, "0/8", 0, 0, "Taps"},
    {"WordSearcher", PlayWordSearcherByDrags, 1, AllRight, "8/8", 800, 320, "Drags"},
    {"WordSearcher", PlayWordSearcherByDrags, 2, AllRight, "8/8", 1200, 368, "Drags"},
    {"WordSearcher", PlayWordSearcherByDrags, 3, AllRight, "8/8", 1600, 352, "Drags"},
    {"WordSearcher", PlayWordSearcherByDrags, 1, AllWrong, "0/8", 0, 0, "Drags"},
    {"WordSearcher", PlayWordSearcherByDrags, 2, AllWrong, "0/8", 0, 0, "Drags"},
    {"WordSearcher", PlayWordSearcherByDrags, 3, AllWrong, "0/8", 0, 0, "Drags"},
};
// clang-format on

class PlayThroughTest : public AppTest, public testing::WithParamInterface<PlayThrough>
{
protected:
    QString Result(const QString& row) const
    {
        return app.Text("CenterPanel/GameEndItem_" + row + "/ValuePanel/ValueText");
    }

    void PlayAndCheck(const PlayThrough& game)
    {
        StartGame(game.gameId, game.level);
        game.player(app, game.answers);
        StepUntilView("GameEndView");
        app.Settle();

        EXPECT_EQ(Result("Correct"), game.correct);
        EXPECT_EQ(Result("Score").toInt(), game.baseScore);
        EXPECT_EQ(Result("Bonus").toInt(), game.bonus);
        const StatisticsManager& statistics = StatisticsManager::Instance();
        EXPECT_EQ(statistics.recentScores().last().score, game.baseScore + game.bonus);
        // The server takes it.
        EXPECT_LE(game.baseScore + game.bonus, HighestScore(statistics.recentScores().last().gametype));
        EXPECT_EQ(statistics.completedGamesAmount(), 1);
        EXPECT_EQ(app.recording().music, Recording::Music::Stopped);
        EXPECT_FALSE(Timer::Instance().isRunning());
    }
};

std::string RowName(const testing::TestParamInfo<PlayThrough>& info)
{
    const PlayThrough& game = info.param;
    return std::string(game.gameId) + game.variant + "_Level" + std::to_string(game.level) +
           (game.answers == AllRight ? "_Right" : "_Wrong");
}

TEST_P(PlayThroughTest, EndsOnTheScoreWorkedOutByHand)
{
    PlayAndCheck(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Games, PlayThroughTest, testing::ValuesIn(PLAY_THROUGHS), RowName);

class AbandonedGameTest : public PlayThroughTest
{
protected:
    QList<QQuickItem*> pieces() const
    {
        QList<QQuickItem*> items = TappableItems(app.top());
        items.removeOne(app.Find("TopBar/PauseButton"));
        return items;
    }
};

TEST_P(AbandonedGameTest, LeavesNothingBehindForTheNextGame)
{
    const PlayThrough& game = GetParam();
    // The largest field, left a moment after a tap: with the question half answered, or in its feedback.
    StartGame(game.gameId, 3);
    app.StepUntil([&] { return !pieces().isEmpty(); });
    app.Step(THINKING_TIME);
    app.Tap(pieces().last());
    app.Step(0.6);
    app.Show("MainMenuView");
    app.Settle();

    PlayAndCheck(game);
}

// Not Groceries, whose only button while the list is studied asks a question.
std::vector<PlayThrough> GamesToAbandon()
{
    std::vector<PlayThrough> games;
    std::ranges::copy_if(PLAY_THROUGHS, std::back_inserter(games), [](const PlayThrough& game) {
        return game.level == 1 && game.answers == AllRight && game.player != PlayGroceries;
    });
    return games;
}

INSTANTIATE_TEST_SUITE_P(Games, AbandonedGameTest, testing::ValuesIn(GamesToAbandon()), RowName);

using PausedAtTheEndTest = PlayThroughTest;

// The pause comes a moment before the last game ended, so that this one's end falls in the popup's
// opening, or, where chance made it later, after the popup has opened.
TEST_P(PausedAtTheEndTest, NoGameEndsUnderThePausePopup)
{
    const PlayThrough& game = GetParam();
    const StatisticsManager& statistics = StatisticsManager::Instance();
    StartGame(game.gameId, game.level);
    game.player(app, game.answers);
    const double lastPlayed = app.time();
    app.StepUntil([&] { return statistics.completedGamesAmount() == 1; });
    const double endedAfter = app.time() - lastPlayed;
    StepUntilView("GameEndView");
    app.Settle();

    StartGame(game.gameId, game.level);
    game.player(app, game.answers);
    app.Step(std::max(0.0, endedAfter - 0.15));
    const int ended = statistics.completedGamesAmount();
    if (ended == 2 || app.locked())
        GTEST_SKIP() << "It has ended, or it cannot be paused now.";
    app.Back();
    ASSERT_EQ(app.popupName(), "PausePopup");
    app.StepUntil([&] {
        return statistics.completedGamesAmount() == 2 || Engine::Current().scheduler().timeScale() == 0;
    });
    if (statistics.completedGamesAmount() == 2) {
        EXPECT_EQ(app.popupName(), "") << "it ended while the popup opened";
    } else {
        app.Step(30);
        EXPECT_EQ(statistics.completedGamesAmount(), 1) << "it stands still while the popup is open";
        app.Back();
    }
    StepUntilView("GameEndView");
    app.Settle();
    EXPECT_FALSE(app.locked());
    EXPECT_EQ(Engine::Current().scheduler().timeScale(), 1);
    EXPECT_EQ(statistics.completedGamesAmount(), 2);
}

INSTANTIATE_TEST_SUITE_P(Games, PausedAtTheEndTest, testing::ValuesIn(GamesToAbandon()), RowName);

} // namespace

} // namespace zintari
