/*
 * Tests the tile game through its screen, and plays it for other tests. Each question is watched
 * first, while the lit tiles show their front, and is tapped from that record once the grid takes
 * taps.
 */
#include "games/Players.h"
#include "games/memory/tile/TileManager.h"
#include "support/AppTest.h"

namespace zintari {

namespace {

constexpr const char* GRID = "CenterPanel/GridPanel";

QString Tile(int id)
{
    return QStringLiteral("%1/TileItem[%2]").arg(GRID).arg(id);
}

QList<int> TilesShowing(const Harness& app, const QString& side)
{
    QList<int> ids;
    // Runs to the largest grid, whatever the level. The ids come out in ascending order, so two
    // results can be compared directly.
    for (int id = 0; id < TileManager::maxGridSize(); ++id) {
        if (app.Shows(Tile(id) + '/' + side))
            ids.append(id);
    }
    return ids;
}

struct Pattern
{
    QList<int> lit;
    QList<int> dark;
};

// Watches the next pattern, and returns when the tiles take taps.
Pattern WatchPattern(Harness& app, int question)
{
    const QQuickItem* progress = app.Find("TopBar/ProgressText");
    app.StepUntil([&] { return TextOf(progress) == QStringLiteral("%1/8").arg(question); });
    app.Step(1);
    Pattern pattern{TilesShowing(app, "FrontSide"), TilesShowing(app, "BackSide")};
    app.StepUntil([&] { return app.TakesTaps(GRID); });
    return pattern;
}

using TileTest = AppTest;

TEST_F(TileTest, EarlyAndRepeatedTapsDoNotCountAndAMissCostsPoints)
{
    // Level 3 is started first, so that tiles left over from it would upset the count of dark ones
    // below.
    StartGame("Tile", 3);
    app.Step(5);
    StartGame("Tile", 1);
    app.Step(1.5);
    app.Tap(Tile(0));
    const Pattern pattern = WatchPattern(app, 1);
    EXPECT_EQ(pattern.dark.size(), 12);

    // Four taps on three different tiles: the repeated one must not count, nor the early tap
    // above, so the text says 3/4.
    for (const int id : {pattern.lit[0], pattern.lit[0], pattern.lit[1], pattern.lit[2]})
        app.Tap(Tile(id));
    EXPECT_EQ(app.Text("CenterPanel/FeedbackText"), "3/4 tegels aangeklikt");
    app.Tap(Tile(pattern.dark[0]));
    app.Step(1.2);
    EXPECT_TRUE(app.Shows("IncorrectIndicator"));
    EXPECT_EQ(TilesShowing(app, "FrontSide"), pattern.lit);
    EXPECT_EQ(GamesManager::Instance().gameResults().totalScore(), 65);
}

} // namespace

void PlayTile(Harness& app, Answers answers)
{
    for (int question = 1; question <= 8; ++question) {
        const Pattern pattern = WatchPattern(app, question);
        app.Step(THINKING_TIME);
        // A wrong round also needs the full number of taps, so it takes as many dark tiles as
        // there are lit ones: 4 of the 12 at level 1.
        for (const int id :
             answers == Answers::AllRight ? pattern.lit : pattern.dark.first(pattern.lit.size()))
            app.Tap(Tile(id));
    }
}

} // namespace zintari
