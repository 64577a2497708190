/*
 * Plays TileSum through its screen and checks it: the player taps tiles until their values add up
 * to the target. ValuesOnOffer reads the six tiles, FindTaps searches for an order that ends on
 * the target or overshoots it, and Answer taps that order. The tests use the same search to prove
 * that the targets drawn by TileSumManager can be reached.
 */
#include "games/Players.h"
#include "games/math/tilesum/TileSumManager.h"
#include "support/AppTest.h"

#include <set>

namespace zintari {

namespace {

constexpr const char* TILES = "CenterPanel/TilesPanel";
constexpr const char* TARGET = "CenterPanel/TargetValueHolder/TargetValuePanel/FrontSide/TargetValueText";

QString Tile(qsizetype index)
{
    return QStringLiteral("%1/TileSumItem[%2]").arg(TILES).arg(index);
}

// Values in an order of tapping that ends on the target, or that jumps over it. Empty when there is none.
QList<int> FindTaps(QList<int> values, int target, bool exact)
{
    values.removeAll(0);
    // next_permutation only runs through all orders when it starts from the sorted one.
    std::ranges::sort(values);
    do {
        qsizetype taps = 0;
        int sum = 0;
        // Adding stops once the target is reached or passed. With 2, 3 and 4 and target 5, the
        // order 2, 3 is an exact answer, and 2, 4 jumps over to 6.
        while (sum < target && taps < values.size())
            sum += values[taps++];
        if (exact ? sum == target : sum > target)
            return values.first(taps);
    } while (std::ranges::next_permutation(values).found);
    return {};
}

// 0 for a tile that cannot be tapped.
QList<int> ValuesOnOffer(const Harness& app)
{
    QList<int> values;
    // A tile that is out of play keeps its place as a 0, so an index in this list is also the
    // number of the tile.
    for (int tile = 0; tile < 6; ++tile)
        values.append(app.TakesTaps(Tile(tile)) ? app.Text(Tile(tile) + "/FrontSide/ValueText").toInt() : 0);
    return values;
}

void WaitForQuestion(Harness& app)
{
    app.StepUntil([&] { return app.TakesTaps(TILES); });
}

void Answer(Harness& app, bool rightly)
{
    // The offer is read again for each tap. With two tiles of value 3, the first reads 0 once
    // tapped, and the next search finds the second.
    for (const int value : FindTaps(ValuesOnOffer(app), app.Text(TARGET).toInt(), rightly))
        app.Tap(Tile(ValuesOnOffer(app).indexOf(value)));
}

using TileSumTest = AppTest;

TEST_F(TileSumTest, EveryTargetCanBeReachedAndTheBoundsAreIncluded)
{
    const struct
    {
        int level;
        int least;
        int most;
        std::set<qsizetype> blanks;
    } cases[] = {{1, 1, 7, {2}}, {2, 3, 14, {1, 2}}, {3, 5, 23, {1}}};

    TileSumManager& rules = TileSumManager::Instance();
    for (const auto& expected : cases) {
        StartGame("TileSum", expected.level);
        std::set<int> seen;
        std::set<qsizetype> blanks;
        for (int draw = 0; draw < 5000; ++draw) {
            rules.GenerateQuestion();
            const QList<int>& values = rules.currentValues();
            ASSERT_EQ(values.size(), 6);
            // No tile may reach the target alone, so an answer takes at least two taps.
            ASSERT_LT(std::ranges::max(values), rules.targetValue());
            ASSERT_FALSE(FindTaps(values, rules.targetValue(), true).isEmpty());
            seen.insert(values.begin(), values.end());
            blanks.insert(values.count(0));
        }
        // The first value above 0, which passes over the blanks. Both bounds must really occur in
        // the draws.
        EXPECT_EQ(*seen.upper_bound(0), expected.least);
        EXPECT_EQ(*seen.rbegin(), expected.most);
        EXPECT_EQ(blanks, expected.blanks);
    }
}

TEST_F(TileSumTest, ATileCountsOnceAndBlanksAreNotSeen)
{
    StartGame("TileSum", 1);
    WaitForQuestion(app);
    const QList<int> values = ValuesOnOffer(app);
    EXPECT_FALSE(app.Shows(Tile(values.indexOf(0))));

    // Even the largest value is below the target, so one tap cannot end the question.
    const QString largest = Tile(values.indexOf(std::ranges::max(values)));
    for (int tap = 0; tap < 4; ++tap)
        app.Tap(largest);
    EXPECT_TRUE(app.Shows(largest + "/FrontSide/InactiveImage"));
    EXPECT_THAT(app.recording().sounds, testing::ElementsAre("ButtonClick"));
}

TEST_F(TileSumTest, ALateAnswerEarnsNoBonusAndTheNextQuestionFollows)
{
    StartGame("TileSum", 2);
    app.Step(20);
    Answer(app, true);
    const double answeredAt = app.time();
    EXPECT_EQ(app.recording().sounds.last(), "Correct");
    EXPECT_EQ(GamesManager::Instance().gameResults().totalScore(), 150);

    app.Step(1.9);
    EXPECT_EQ(app.Text(TARGET), "");
    EXPECT_EQ(app.Text("TopBar/ProgressText"), "2/8");
    WaitForQuestion(app);
    EXPECT_NEAR(app.time() - answeredAt, 2.5, 0.02);
    // The order must agree as well, with the blanks as 0 in the same places.
    EXPECT_EQ(ValuesOnOffer(app), TileSumManager::Instance().currentValues());
}

TEST_F(TileSumTest, AfterLeavingInMidQuestionTheTilesWaitForTheFirstTarget)
{
    StartGame("TileSum", 1);
    WaitForQuestion(app);
    Open("MainMenuView");

    StartGame("TileSum", 1);
    app.Step(0.9);
    // The tiles of the abandoned question must not be open to taps before the new target is there.
    EXPECT_THAT(ValuesOnOffer(app), testing::Each(0));
    app.Step(0.1);
    EXPECT_TRUE(app.TakesTaps(TILES));
}

} // namespace

void PlayTileSum(Harness& app, Answers answers)
{
    for (int question = 0; question < 8; ++question) {
        WaitForQuestion(app);
        app.Step(THINKING_TIME);
        // Otherwise the answer is a sum that jumps over the target.
        Answer(app, answers == Answers::AllRight);
    }
}

} // namespace zintari
