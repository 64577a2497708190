/*
 * Checks how stored levels and the five-step daily test survive restarts, clock changes and
 * damaged settings. The tests set state through the manager, then read it back through the manager
 * or straight from the stored keys. Restart and Suspend shift the clock as well, so preparing,
 * recording progress and moving time cannot change places within a test.
 */
#include "gameflow/catalogue/GamesManager.h"
#include "support/AppTest.h"

namespace zintari {

namespace {

using GamesManagerTest = AppTest;

constexpr int HOUR = 3600;
constexpr int DAY = 24 * HOUR;

GamesManager& Games()
{
    return GamesManager::Instance();
}

TEST_F(GamesManagerTest, AStoredLevelOutOfRangeReadsAsTheFirst)
{
    // Levels run from 1 to 3, so 0 and 4 lie just outside. No restart comes between writing and
    // reading, so the fallback must work on the value as it is stored now.
    for (const char* stored : {"0", "4", "-1", "drie"}) {
        Prefs().SetString("Difficulty_Memory", stored);
        EXPECT_EQ(Games().gamesByID()["Memory"]->difficulty(), 1) << stored;
    }
}

TEST_F(GamesManagerTest, ADailyTestGoesOnAfterARestartAndLocksUntilMidnightWhenDone)
{
    Games().PrepareDailyTest();
    const QString steps = Prefs().GetString("DailyTestGames");
    EXPECT_THAT(steps.toStdString(), testing::MatchesRegex("Groceries \\w+ Memory \\w+ Groceries"));
    // Progress counts finished steps, so 2 makes the game at index 2 due: Memory, the fixed middle
    // one.
    Games().setDailyTestProgress(2);
    Games().setTotalDailyTestScore(700);

    app.Restart(HOUR);
    Games().PrepareDailyTest();
    EXPECT_EQ(Prefs().GetString("DailyTestGames"), steps);
    EXPECT_EQ(Games().dueDailyTestGame()->id(), "Memory");
    EXPECT_EQ(Games().totalDailyTestScore(), 700);

    // The test has five steps, so 7 is stored as 5, which means done.
    Games().setDailyTestProgress(7);
    EXPECT_EQ(Prefs().GetInt("DailyTestProgress"), 5);
    EXPECT_FALSE(Games().dailyTestAvailable());
    // The wait runs to midnight: 08:54:53 left puts the clock at 15:05:07, and the nine hours
    // below carry it into the next day.
    EXPECT_EQ(Games().GetDailyTestCooldown(), "08:54:53");
    // Clearing the games and the progress must not lift the lock, not even after a restart.
    Games().ClearDailyTestGamesAndProgress();
    app.Restart();
    EXPECT_FALSE(Games().dailyTestAvailable());

    app.Suspend(9 * HOUR);
    EXPECT_TRUE(Games().dailyTestAvailable());
    EXPECT_EQ(Games().GetDailyTestCooldown(), "");
}

// A clock set back, or a flight westward, must neither wipe the day's test nor let the day be played twice.
TEST_F(GamesManagerTest, ATestOfALaterDayIsKeptUntilItsDayAndThenGoesOn)
{
    Games().PrepareDailyTest();
    const QString steps = Prefs().GetString("DailyTestGames");
    Games().setDailyTestProgress(2);
    Games().setTotalDailyTestScore(700);

    // The stored day is now tomorrow. Preparing must leave its games, date, progress and score
    // alone instead of drawing a test for today.
    app.Restart(-DAY);
    EXPECT_FALSE(Games().dailyTestAvailable());
    Games().PrepareDailyTest();
    EXPECT_EQ(Prefs().GetString("DailyTestGames"), steps);
    EXPECT_EQ(Prefs().GetString("DailyTestDateTime"), "20270309");
    EXPECT_EQ(Prefs().GetInt("DailyTestProgress"), 2);
    EXPECT_EQ(Prefs().GetInt("DailyTestTotalScore"), 700);

    // Its day comes while the app is open.
    app.Suspend(DAY);
    EXPECT_TRUE(Games().dailyTestAvailable());
    Games().PrepareDailyTest();
    EXPECT_EQ(Prefs().GetString("DailyTestGames"), steps);
    ASSERT_NE(Games().dueDailyTestGame(), nullptr);
    EXPECT_EQ(Games().dueDailyTestGame()->id(), "Memory");
    EXPECT_EQ(Games().totalDailyTestScore(), 700);

    // A finished test of a later day stays finished.
    Games().setDailyTestProgress(5);
    app.Restart(-HOUR * 15);
    Games().PrepareDailyTest();
    EXPECT_FALSE(Games().dailyTestAvailable());
    EXPECT_EQ(Prefs().GetInt("DailyTestProgress"), 5);
    EXPECT_EQ(Prefs().GetString("DailyTestGames"), steps);
}

TEST_F(GamesManagerTest, AStoredTestThatIsDamagedOrOldIsDropped)
{
    const std::pair<const char*, const char*> cases[] = {
        {"DailyTestGames", "Groceries Chess Memory Tile Groceries"},
        {"DailyTestDateTime", "gisteren"},
        {"DailyTestDateTime", "20270308"},
        {"DailyTestProgress", "6"},
        {"DailyTestProgress", "-1"},
        {"DailyTestTotalScore", "2147483647"}};
    for (const auto& [key, value] : cases) {
        // Preparing fills the keys first, so that a single bad value is what drops the whole test
        // after the restart.
        Games().PrepareDailyTest();
        Prefs().SetString(key, value);
        app.Restart();
        EXPECT_THAT(Games().dailyTestGames(), testing::IsEmpty()) << key << '=' << value;
        EXPECT_TRUE(Games().dailyTestAvailable()) << key << '=' << value;
    }
}

TEST_F(GamesManagerTest, TheDailyTotalMovesTheLevel)
{
    struct Case
    {
        int level;
        int total;
        int newLevel;
    };
    // Rows sit on both sides of each threshold: level 1 rises from 3150, level 2 falls below 2500
    // and rises from 4750, level 3 falls below 3500. The ends hold: 0 points keep level 1, and
    // 99999 keep level 3.
    const Case cases[] = {{1, 0, 1},    {1, 3149, 1}, {1, 3150, 2}, {2, 2499, 1}, {2, 2500, 2},
                          {2, 4749, 2}, {2, 4750, 3}, {3, 3499, 2}, {3, 3500, 3}, {3, 99999, 3}};
    for (const Case& c : cases) {
        Games().dailyTestAsGame().setDifficulty(c.level);
        Games().setTotalDailyTestScore(c.total);
        Games().CheckForDailyTestDifficultyIncrease();
        EXPECT_EQ(Games().dailyTestAsGame().difficulty(), c.newLevel) << c.total;
        // The level the test was played at stays readable after the move: {1, 3150, 2} gives 1
        // here and 2 above.
        EXPECT_EQ(Games().playedDailyTestDifficulty(), c.level) << c.total;
    }
}

} // namespace

} // namespace zintari
