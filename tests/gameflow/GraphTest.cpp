/*
 * Checks the score graph from its value range to the painted labels, and the sentence that
 * compares a score with the high score. Range and sentence are tested as plain functions; the rest
 * builds a panel, fills its graph and measures the child items by their paths.
 */
#include "gameflow/graph/Graph.h"
#include "gameflow/graph/HighscoreFeedback.h"
#include "support/AppTest.h"
#include "support/InlineLayout.h"

namespace zintari {

namespace {

using GraphTest = AppTest;

TEST_F(GraphTest, TheRangeIsWidenedAndRoundedOutward)
{
    struct Case
    {
        qreal first;
        qreal second;
        qreal highscore;
        qreal low;
        qreal high;
    };
    // A high score of 0 counts as none: 100 to 200 gives 50 to 250, not a range from 0. A high
    // score of 400 under the points pulls the low end down to 300. Flat data still gets a span of
    // 1.
    for (const Case& c : {Case{0, 0, 0, 0, 1},
                          {100, 200, 0, 50, 250},
                          {0, 1200, 1500, 0, 1600},
                          {900, 1000, 400, 300, 1100}}) {
        const Graph::Range range = Graph::RangeFor({{0, c.first}, {1, c.second}}, c.highscore);
        EXPECT_EQ(QPointF(range.minY, range.maxY), QPointF(c.low, c.high));
    }
}

TEST_F(GraphTest, LinesRunFromPointToPointAndARefillLeavesNothingBehind)
{
    auto* graph = FindChild<Graph>(MakeItem("GraphPanel { width: 540; height: 400 }"), "Graph");
    // One point now and three in the refill: a leftover would show up as Point[3].
    graph->FillForData({{0, 5}}, 0);
    graph->StartCurrentScoreAnimation();
    graph->FillForData({{0, 1200}, {1, 0}, {2, 800}}, 1500);

    const auto centre = [&](const QString& path) {
        return graph->Find(path)->mapToItem(graph, graph->Find(path)->boundingRect().center());
    };
    // The range is 0 to 1600, so 800 lies at half height, and the last point touches the right
    // edge.
    EXPECT_EQ(centre("Point[2]"), QPointF(graph->width(), graph->height() / 2));
    EXPECT_EQ(TryFindChild(graph, u"Point[3]"), nullptr);
    EXPECT_LT(QLineF(centre("Line[0]"), (centre("Point[0]") + centre("Point[1]")) / 2).length(), 0.01);
    // A high score of 1500 lies 100 below the top of 1600, which is a sixteenth of the height.
    EXPECT_NEAR(centre("HighscoreMarker").y(), graph->height() / 16, 0.01);
}

TEST_F(GraphTest, LargeValuesStayInsideTheCard)
{
    QQuickItem* panel = MakeItem("GraphPanel { width: 984; height: 600 }");
    auto* graph = FindChild<Graph>(panel, "Graph");
    for (const qreal highest : {99999, 654321, 7654321}) {
        graph->FillForData({{0, 1}, {1, highest}}, 0);
        graph->StartCurrentScoreAnimation();
        app.Step(2);
        for (const char* path : {"MarkerY[0]/Text", "MarkerY[1]/Text", "CurrentScoreMarker/Text"}) {
            const QQuickItem* text = graph->Find(path);
            // Measured against the panel, because a label may stick out of the graph and still be
            // on the card.
            const QRectF painted = text->mapRectToItem(panel, text->boundingRect());
            EXPECT_GE(painted.left(), 0) << highest << ' ' << path;
            EXPECT_LE(painted.right(), panel->width()) << highest << ' ' << path;
        }
    }
}

TEST_F(GraphTest, TheFeedbackTellsTheDistanceToTheHighScore)
{
    EXPECT_EQ(HighscoreFeedback(500, 500), "Goed bezig! Je hebt je topscore geëvenaard.");
    EXPECT_EQ(HighscoreFeedback(501, 500), "Goed bezig! Je hebt je topscore met 1 verbeterd.");
    EXPECT_EQ(HighscoreFeedback(380, 500), "Je was slechts 120 verwijderd van je topscore.");
}

} // namespace

} // namespace zintari
