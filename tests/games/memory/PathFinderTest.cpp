/*
 * Tests the route game through its screen and by its rules, and plays it for other tests. On the
 * screen the answer is worked out from the drawn map and the directions shown, without asking
 * PathFinderManager, so a tap judged correct means that screen and rules agree. The rules are
 * tested on thousands of generated questions, whose paths are retraced turn by turn from the
 * manager's own lists.
 */
#include "games/Players.h"
#include "games/memory/pathfinder/PathFinderManager.h"
#include "support/AppTest.h"

namespace zintari {

namespace {

constexpr const char* ANSWERS = "CenterPanel/AnswerPanel";
const QString MAP = "CenterPanel/FieldPanel/Roadgrid/";

QString AnswerButton(int number)
{
    return QStringLiteral("%1/Button%2").arg(ANSWERS).arg(number);
}

// Reads the turns, drives them in pixels from the start arrow, and tells the button of the letter there.
int FollowRoute(Harness& app)
{
    // The empty first entry gives last() something to compare with. Only a change of text is
    // recorded, so two equal turns in a row count as two if the text goes blank between them. The
    // blanks are dropped once the buttons take taps.
    QStringList turns{""};
    app.StepUntil([&] {
        if (const QString text = app.Text("CenterPanel/DirectionText"); text != turns.last())
            turns.append(text);
        return app.TakesTaps(ANSWERS);
    });
    turns.removeAll("");

    const auto centre = [&](int index) {
        return app.CentreOf(app.Find(MAP + QStringLiteral("Crossroad[%1]").arg(index)));
    };
    const QQuickItem* start = app.Find(MAP + "StartIcon");
    // A leg is as long as the distance between two neighbouring crossings. QLineF counts angles
    // anticlockwise and an item's rotation runs clockwise, hence the minus: a rotation of 90
    // becomes -90, which points down the screen.
    QLineF leg = QLineF::fromPolar(centre(1).x() - centre(0).x(), -start->rotation());
    QPointF position = app.CentreOf(start);
    for (const QString& turn : turns) {
        // The turn comes before the step. From heading 0, to the right, "Linksaf" gives 90 and the
        // step goes up; a text that names neither side keeps the heading.
        leg.setAngle(leg.angle() + (turn == "Linksaf" ? 90 : turn == "Rechtsaf" ? -90 : 0));
        position += leg.p2();
    }
    for (int index = 0; index < 16; ++index) {
        const QString letter = app.Text(MAP + QStringLiteral("Crossroad[%1]/Text").arg(index));
        // The 20 pixels, across and down added together, leave room for rounding. Letter A gives
        // 0, the number of the first button.
        if (!letter.isEmpty() && (position - centre(index)).manhattanLength() < 20)
            return letter[0].unicode() - 'A';
    }
    throw HarnessError("The route ends on no letter");
}

// Each turn is taken from the heading with which its cell was reached, which is the one listed for it.
void ExpectHeadingsBeforeEachTurn(const PathFinderManager& rules)
{
    // Up, down, left and right, as steps on the map; a left turn of (x, y) faces (y, -x).
    constexpr std::array<QPoint, 4> STEPS{{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};
    // A failed ASSERT leaves only this function, so the caller wraps the call in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    const QList<QPoint>& path = rules.currentPath();
    const QList<Orientation>& headings = rules.currentOrientations();
    ASSERT_EQ(headings.size(), path.size());
    ASSERT_EQ(headings[0], rules.currentStartingOrientation());
    ASSERT_EQ(headings[1], headings[0]);
    for (qsizetype k = 0; k + 1 < path.size(); ++k) {
        // Entry k + 1 is the heading on arrival at cell k, which is why the first two entries are
        // equal. The enum's value is the index, so STEPS has to keep the order of Orientation.
        const QPoint arrival = STEPS.at(static_cast<size_t>(headings[k + 1]));
        if (k > 0) {
            ASSERT_EQ(arrival, path[k] - path[k - 1]) << "cell " << k;
        }
        // Heading up, (0, -1), gives (-1, 0) for left and its opposite, (1, 0), for right.
        const QPoint left(arrival.y(), -arrival.x());
        const Direction turn = rules.currentDirections()[k];
        ASSERT_EQ(path[k + 1] - path[k], turn == Direction::STRAIGHT ? arrival
                                         : turn == Direction::LEFT   ? left
                                                                     : -left);
    }
}

using PathFinderTest = AppTest;

TEST_F(PathFinderTest, EveryRouteHasExactlyOneRightCrossing)
{
    PathFinderManager& rules = PathFinderManager::Instance();
    for (int level = 1; level <= 3; ++level) {
        StartGame("PathFinder", level);
        for (int round = 0; round < 3000; ++round) {
            rules.GenerateQuestion();
            const QList<QPoint>& path = rules.currentPath();
            const QList<QPoint>& answers = rules.currentAnswers();
            ASSERT_EQ(path.size(), 2 * level + 3);
            ASSERT_TRUE(std::ranges::all_of(path + answers, IsOnGrid));
            // The route never comes back to its start, and the start is no answer.
            ASSERT_EQ((path + answers).count(path.first()), 1);
            ASSERT_FALSE(path.first().x() % 3 == 0 && path.first().y() % 3 == 0);
            ASSERT_EQ(answers.count(path.last()), 1);
            ASSERT_NE(answers[1], answers[2]);
            ASSERT_NO_FATAL_FAILURE(ExpectHeadingsBeforeEachTurn(rules));
        }
    }
}

TEST_F(PathFinderTest, APickClicksAndIsReportedBeforeItIsJudged)
{
    StartGame("PathFinder", 1);
    const int right = FollowRoute(app);
    // Takes away the events so far, so that the list read after the tap begins with the tap's own.
    app.recording().TakeEvents();
    app.Tap(AnswerButton(right));
    const QJsonArray told = app.recording().TakeEvents();
    ASSERT_GE(told.size(), 3);
    EXPECT_EQ(told[0]["id"], "ButtonClick");
    EXPECT_EQ(told[1]["call"], "LogEvent");
    EXPECT_EQ(told[1]["args"], (QJsonArray{"UI", "ButtonClicked",
                                           QStringLiteral("View.PathFinderView.Button%1").arg(right), 1}));
    EXPECT_EQ(told[2]["id"], "Correct");
}

TEST_F(PathFinderTest, AnAbandonedQuestionDoesNotLeaveTheButtonsOpen)
{
    StartGame("PathFinder", 1);
    FollowRoute(app);
    StartGame("PathFinder", 1);
    // The panel has to be in view first, or the check below could pass merely because it is
    // hidden.
    app.StepUntil([&] { return app.Shows(ANSWERS); });
    app.Step(0.2);
    EXPECT_FALSE(app.TakesTaps(ANSWERS));
}

} // namespace

void PlayPathFinder(Harness& app, Answers answers)
{
    for (int question = 0; question < 8; ++question) {
        const int right = FollowRoute(app);
        app.Step(THINKING_TIME);
        // The remainder keeps a wrong answer among the buttons 0 to 2: after 2 comes 0.
        app.Tap(AnswerButton(answers == Answers::AllRight ? right : (right + 1) % 3));
    }
}

} // namespace zintari
