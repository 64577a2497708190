/*
 * Tests a game in which two patterns are laid over each other and the player taps the grid that
 * shows both together. The rules are tested over many seeds and with scripted draws, the screen by
 * reading which tiles are lit. LitSpots turns a grid into a set of cells, and RightAnswer uses it
 * to find the answer as a player would, without asking the rules. WaitForQuestion must come before
 * a tap on an answer, since the answers panel does not take taps at other times.
 */
#include "games/Players.h"
#include "games/attention/Soak.h"
#include "games/attention/match/MatchManager.h"
#include "support/ScriptedRandom.h"

#include <set>

namespace zintari {

namespace {

constexpr const char* PATTERNS = "CenterPanel/ContentPanel/SumPanel";
constexpr const char* ANSWERS = "CenterPanel/ContentPanel/AnswersPanel";

QString Grid(const char* panel, int index)
{
    return QStringLiteral("%1/MatchItem[%2]").arg(panel).arg(index);
}

using Spots = std::set<std::pair<int, int>>;

// Where the lit tiles of one grid are to be seen, in cells from the corner of another.
Spots LitSpots(const Harness& app, const QString& grid, const QString& measuredOn)
{
    const ItemList tiles = NamedChildren(app.Find(grid + "/Tiles"));
    const QQuickItem* board = app.Find(measuredOn);
    // The grids are square, so 9 tiles make 3 cells across. Taking the centre of a tile keeps
    // clear of rounding at the edges: the middle tile lies at 1.5 and lands in cell 1.
    const qreal cell = board->width() / std::sqrt(tiles.size());
    Spots spots;
    for (const QQuickItem* tile : tiles) {
        const QPointF at = tile->mapToItem(board, tile->boundingRect().center()) / cell;
        if (IsShown(FindChild(tile, "Image")))
            spots.emplace(std::floor(at.x()), std::floor(at.y()));
    }
    return spots;
}

Spots LitSpots(const Harness& app, const QString& grid)
{
    return LitSpots(app, grid, grid);
}

int RightAnswer(const Harness& app)
{
    // A set holds a cell lit in both patterns once, so the merge gives their union. The search has
    // no bound of its own and counts on one of the answers being equal to that union.
    Spots overlay = LitSpots(app, Grid(PATTERNS, 0));
    overlay.merge(LitSpots(app, Grid(PATTERNS, 1)));
    int answer = 0;
    while (LitSpots(app, Grid(ANSWERS, answer)) != overlay)
        ++answer;
    return answer;
}

void WaitForQuestion(Harness& app)
{
    app.StepUntil([&] { return app.TakesTaps(ANSWERS); });
}

using MatchTest = AppTest;

TEST_F(MatchTest, EveryQuestionHasOneRightAnswerAndThreeNearMisses)
{
    for (const auto& [level, cells, lit] : {std::array{1, 9, 4}, {2, 16, 7}, {3, 25, 12}}) {
        std::set<int> differences;
        std::set<int> placesOfRightAnswer;
        SoakQuestions<MatchManager>(app, "Match", level, [&, cells = cells, lit = lit](MatchManager& rules) {
            // Grids 0 and 1 are the two patterns, 2 to 5 the four options.
            const MatchManager::Pattern first = rules.GetCurrentQuestionGrid(0);
            const MatchManager::Pattern second = rules.GetCurrentQuestionGrid(1);
            // A failed assertion leaves only this lambda. The soak goes on with the questions of
            // the same seed and then stops before the next one.
            ASSERT_EQ(first.size(), cells);
            EXPECT_EQ(first.count(true), lit);
            EXPECT_EQ(second.count(true), lit);
            EXPECT_NE(first, second);

            int rightAnswers = 0;
            std::set<MatchManager::Pattern> offered;
            for (int place = 2; place < 6; ++place) {
                const MatchManager::Pattern option = rules.GetCurrentQuestionGrid(place);
                EXPECT_TRUE(offered.insert(option).second) << "two options alike at level " << level;
                int difference = 0;
                // Counts the cells in which the option departs from the union of both patterns, so
                // 0 marks the right answer.
                for (int cell = 0; cell < cells; ++cell)
                    difference += option[cell] != (first[cell] || second[cell]);
                differences.insert(difference);
                EXPECT_EQ(rules.CheckAnswer(option), difference == 0);
                if (difference == 0) {
                    ++rightAnswers;
                    placesOfRightAnswer.insert(place);
                }
            }
            EXPECT_EQ(rightAnswers, 1);
        });
        // A difference of 1 must not occur: a false answer has 2 to 5 cells wrong, and all of
        // these have to turn up.
        EXPECT_THAT(differences, testing::ElementsAre(0, 2, 3, 4, 5));
        EXPECT_EQ(placesOfRightAnswer.size(), 4U);
    }
}

// "#" for a lit cell, "." for a dark one, row by row.
MatchManager::Pattern Lit(QStringView cells)
{
    MatchManager::Pattern pattern;
    for (const QChar cell : cells)
        pattern.append(cell == u'#');
    return pattern;
}

TEST_F(MatchTest, ACellIsDrawnAgainOnARepeatAndSoIsASecondPatternLikeTheFirst)
{
    MatchManager& rules = SelectAtLevel<MatchManager>(app, "Match", 1);
    {
        // In the first pattern the second 0 is a repeat, which leaves cells 0, 4, 8 and 2. The
        // next four draws give the same cells in another order, so that whole pattern is dropped.
        // The second pattern becomes 1, 4, 7 and 3. Each false answer then flips its drawn cells
        // in the union: a count of 2 with 5, 5 and 0 flips only cells 5 and 0.
        const ScriptedRandom draws{{0,                // the only type of question
                                    0, 0, 4, 8, 2,    // the first pattern
                                    2, 8, 4, 0,       // a second one like it
                                    1, 4, 7, 4, 3,    // and the second pattern
                                    2, 5, 5, 0,       // a false answer: the count, then the cells
                                    5, 0, 1, 2, 3, 6, //
                                    3, 8, 7, 6,       //
                                    3, 0, 1, 0},      // the order of the options
                                   ScriptedRandom::Then::Generator};
        rules.PrepareNewGame();
    }
    QList<MatchManager::Pattern> grids;
    for (int index = 0; index < 6; ++index)
        grids.append(rules.GetCurrentQuestionGrid(index));
    // First come the two patterns. The order draws 3, 0, 1, 0 then put the third false answer
    // first, followed by the right one, the second false one and the first.
    EXPECT_THAT(grids, testing::ElementsAre(Lit(u"#.#.#...#"), Lit(u".#.##..#."), Lit(u"#####.#.."),
                                            Lit(u"#####..##"), Lit(u"....#.###"), Lit(u".#####.##")));
}

TEST_F(MatchTest, TheSecondPatternSlidesOverTheFirstAndTheMarkLandsOnTheTappedGrid)
{
    StartGame("Match", 2);
    WaitForQuestion(app);
    EXPECT_NEAR(app.time(), 0.6, 0.02);
    app.Step(1);
    const Spots second = LitSpots(app, Grid(PATTERNS, 1));
    const int right = RightAnswer(app);
    const QString wrong = Grid(ANSWERS, (right + 1) % 4);

    const double tapped = app.time();
    app.Tap(wrong);
    // Comes too late: only one click may sound, and the mark must still land on the wrong grid.
    app.Tap(Grid(ANSWERS, right));
    app.Step(1.9);
    // Measured on the first grid, the second now gives the same cells as on itself before the tap,
    // so it lies exactly over the first.
    EXPECT_EQ(LitSpots(app, Grid(PATTERNS, 1), Grid(PATTERNS, 0)), second);
    EXPECT_FALSE(app.Shows("IncorrectIndicator"));
    app.Step(0.5);
    EXPECT_TRUE(app.Shows("IncorrectIndicator"));
    EXPECT_EQ(app.CentreOf(app.Find("IncorrectIndicator")), app.CentreOf(app.Find(wrong)));
    EXPECT_THAT(app.recording().sounds, testing::ElementsAre("ButtonClick", "Incorrect"));

    WaitForQuestion(app);
    EXPECT_NEAR(app.time() - tapped, 5.1, 0.02);
    EXPECT_EQ(app.Text("TopBar/ProgressText"), "2/8");
}

TEST_F(MatchTest, AGameLeftHalfwayStartsAfreshAtAnotherLevel)
{
    StartGame("Match", 1);
    WaitForQuestion(app);
    app.Tap(Grid(ANSWERS, 0));
    app.Step(1);
    Open("MainMenuView");

    StartGame("Match", 3);
    // Longer than the 5.1 seconds that lead from an answer to the next question, so anything still
    // running from the abandoned game would have moved the progress on.
    app.Step(6);
    EXPECT_EQ(app.Text("TopBar/ProgressText"), "1/8");
    EXPECT_EQ(LitSpots(app, Grid(PATTERNS, 1)).size(), 12U);
    EXPECT_NO_THROW(RightAnswer(app));
}

TEST_F(MatchTest, TheInstructionPictureKeepsSliding)
{
    app.SelectGame("Match");
    app.Show("GameInstructionsView");
    const QQuickItem* holder = app.Find("CenterPanel/ScreenshotPanel/GameInstructionsMatch1/TilesHolder");
    const qreal start = LocalPosition(holder).x();
    ASSERT_GT(start, 0);
    // The steps of a round add up to 4.5 seconds. The second round therefore looks at 4.9 and 6.1
    // seconds and finds the same two places only if the slide repeats.
    for (int round = 0; round < 2; ++round) {
        app.Step(0.4);
        EXPECT_EQ(LocalPosition(holder).x(), start);
        app.Step(1.2);
        EXPECT_EQ(LocalPosition(holder).x(), -start);
        app.Step(2.9);
    }
}

} // namespace

void PlayMatch(Harness& app, Answers answers)
{
    for (int question = 0; question < 8; ++question) {
        WaitForQuestion(app);
        app.Step(THINKING_TIME);
        // The wrong answer is the next grid, and after grid 3 comes grid 0.
        app.Tap(Grid(ANSWERS, (RightAnswer(app) + (answers == Answers::AllRight ? 0 : 1)) % 4));
    }
}

} // namespace zintari
