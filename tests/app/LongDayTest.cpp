/*
 * Looks for objects left behind by long use. Each test repeats a round that ends on the same
 * screen, counts the objects in the window after a few rounds and again after many more, and
 * expects the same number. One test opens and leaves screens, the other plays whole games.
 */
#include "engine/Engine.h"
#include "games/Players.h"
#include "support/AppTest.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace zintari {

namespace {

/// Everything that lives under the window: items, their attached objects and what the screens own.
qsizetype ObjectsInWindow()
{
    // The search follows QObject parents through all depths. An object found by both calls counts
    // twice, which does no harm, as only counts taken in the same way are compared.
    return Engine::Current().window().contentItem()->findChildren<QObject*>().size() +
           Engine::Current().window().findChildren<QObject*>().size();
}

class LongDayTest : public AppTest, public testing::WithParamInterface<const char*>
{};

// A screen that is opened and left again many times holds no more afterwards than after the first few.
TEST_P(LongDayTest, OpeningAScreenAgainAddsNothing)
{
    const QString screen = GetParam();
    // Ends on "AboutView", so both counts are taken with the same screen open and the tested one
    // left.
    const auto round = [&] {
        app.Show(screen);
        app.Step(3);
        app.Show("AboutView");
        app.Step(3);
    };
    // What is made once and then kept is already there when the first count is taken.
    for (int warmUp = 0; warmUp < 3; ++warmUp)
        round();
    const qsizetype before = ObjectsInWindow();
    // One object left behind per visit would make the second count 20 higher.
    for (int again = 0; again < 20; ++again)
        round();
    EXPECT_EQ(ObjectsInWindow(), before) << qPrintable(screen);
}

INSTANTIATE_TEST_SUITE_P(Screens, LongDayTest,
                         testing::Values("MainMenuView", "SelectGameView", "SettingsView", "GameStartView",
                                         "LoginOptionsView", "SelectStatisticsView", "NotificationsView",
                                         "GameInstructionsView", "CountDownView", "GameEndView"));

// Pairs a game's id with the function that plays it to its end.
struct Played
{
    const char* gameId;
    Player player;
};

class GameAfterGameTest : public AppTest, public testing::WithParamInterface<Played>
{};

// A game played again and again, as a player does all day, leaves nothing behind each time.
TEST_P(GameAfterGameTest, PlayingAgainAddsNothing)
{
    const Played& game = GetParam();
    const auto play = [&] {
        StartGame(game.gameId, 3);
        game.player(app, Answers::AllRight);
        StepUntilView("GameEndView");
        app.Settle();
        Open("SelectGameView");
    };
    for (int warmUp = 0; warmUp < 2; ++warmUp)
        play();
    const qsizetype before = ObjectsInWindow();
    for (int again = 0; again < 6; ++again)
        play();
    EXPECT_EQ(ObjectsInWindow(), before) << game.gameId;
}

// The id becomes the name of the test, so no game may be listed twice.
INSTANTIATE_TEST_SUITE_P(
    Games, GameAfterGameTest,
    testing::Values(Played{"Anagrams", PlayAnagrams}, Played{"Correction", PlayCorrection},
                    Played{"Groceries", PlayGroceries}, Played{"GroceryCounter", PlayGroceryCounter},
                    Played{"LetterRain", PlayLetterRain}, Played{"Match", PlayMatch},
                    Played{"MathTiles", PlayMathTiles}, Played{"Memory", PlayMemory},
                    Played{"PathFinder", PlayPathFinder}, Played{"Sequence", PlaySequence},
                    Played{"Sorting", PlaySorting}, Played{"Tile", PlayTile}, Played{"TileSum", PlayTileSum},
                    Played{"Unique", PlayUnique}, Played{"WordSearcher", PlayWordSearcherByTaps}),
    [](const testing::TestParamInfo<Played>& info) { return std::string(info.param.gameId); });

} // namespace

} // namespace zintari
