/*
 * Plays MathTiles through its screen and checks its rules: five tiles each offer an upper and a
 * lower choice, and the choices together must form a true equation. Arrange reads the choices from
 * the screen, judges the combinations with the local IsTrue and taps one that is true or one that
 * is not. That judgement is made apart from MathTilesEquation, the game's own, which has its own
 * test. Other tests draw equations straight from MathTilesManager, or time the feedback after an
 * answer.
 */
#include "games/Players.h"
#include "games/math/mathtiles/MathTilesManager.h"
#include "support/AppTest.h"
#include "support/ScriptedRandom.h"

#include <set>

namespace zintari {

namespace {

constexpr int TILES = 5;
constexpr const char* PROGRESS = "TopBar/ProgressText";
constexpr const char* ANSWER = "CenterPanel/CorrectAnswerText";

// Starts at 1 because Box puts the value into the item names Button1 to Button3.
enum Row { UPPER = 1, MIDDLE, LOWER };

QString Box(int tile, Row row)
{
    return QStringLiteral("CenterPanel/MathTilesItems/MathTilesItem[%1]/Button%2").arg(tile).arg(row);
}

// In real numbers, so that a remainder shows.
bool IsTrue(QStringList values)
{
    // Turns down "4 = 4 = 4" and "2 + 2 + 4", so that the code below finds a single "=", at index
    // 1 or 3.
    if (values.count("=") != 1)
        return false;
    // Brings the result to the end: "7 = 12 - 5" becomes "12 - 5 = 7", and one comparison serves
    // both forms.
    if (values[1] == "=")
        values = {values[2], values[3], values[4], "=", values[0]};
    const double a = values[0].toDouble();
    const double b = values[2].toDouble();
    const QMap<QString, double> outcomes{{"+", a + b}, {"-", a - b}, {"×", a * b}, {"÷", a / b}};
    return outcomes.value(values[1]) == values[4].toDouble();
}

// Tries the arrangements on offer, and taps the first that is true, or the first that is not.
void Arrange(Harness& app, bool truly)
{
    // Each bit stands for one tile: arrangement 5, binary 00101, takes the lower choice of tiles 0
    // and 2 and the upper one of the others. Five tiles make 32 arrangements.
    for (int arrangement = 0; arrangement < 1 << TILES; ++arrangement) {
        QStringList values;
        QStringList taps;
        for (int tile = 0; tile < TILES; ++tile) {
            const QString choice = Box(tile, (arrangement >> tile & 1) != 0 ? LOWER : UPPER);
            // A prefilled tile has no choice to tap, so its value is read from the middle. Its bit
            // then changes nothing, and the same equation merely comes by more than once.
            if (app.TakesTaps(choice))
                taps.append(choice);
            values.append(app.Text((app.TakesTaps(choice) ? choice : Box(tile, MIDDLE)) + "/Text"));
        }
        // Tapping waits until the whole arrangement has been judged, because a tapped choice
        // cannot be taken back.
        if (IsTrue(values) == truly) {
            for (const QString& choice : taps)
                app.Tap(choice);
            return;
        }
    }
    throw HarnessError("No such arrangement is on offer");
}

using MathTilesTest = AppTest;

TEST_F(MathTilesTest, TheEquationIsDrawnBeforeItsTwinsAndEachTileAsItIsFilled)
{
    app.SelectGame("MathTiles");
    GamesManager::Instance().selectedGame()->setDifficulty(2);
    MathTilesManager& rules = MathTilesManager::Instance();
    // Comes before the script, which holds the draws of GenerateRandomEquation alone.
    rules.PrepareNewGame();
    {
        const ScriptedRandom draws{// A division: b, c, the twins of b and c, then a product for a's twin.
                                   // Each twin like its number is drawn again, a product by both factors.
                                   3, 3, 7, 3, 2, 7, 9, 3, 7, 2, 10,
                                   // c = a ÷ b, its first tile with the twin above; "=" over the other
                                   // operator of the pair; then a, the operator tile and b.
                                   0, 0, 1, 0, 1, 0, 1,
                                   // b is given away.
                                   2};
        rules.GenerateRandomEquation();
    }
    QStringList tiles;
    for (const MathTilesManager::Tile& tile : rules.tiles())
        tiles.append(tile.upper + '/' + tile.lower + (tile.isPrefilled ? "!" : ""));
    // Each entry is upper/lower, with "!" for a tile given away. Taking lower, upper, upper,
    // lower, upper gives 7 = 21 ÷ 3. The twin of 21 is 20, the product 2 × 10, with 2 the twin of
    // 3.
    EXPECT_THAT(tiles, testing::ElementsAre("9/7", "=/÷", "21/20", "=/÷", "3/2!"));
    EXPECT_EQ(rules.solutionString(), "7=21÷3");
}

TEST(MathTilesEquationTest, AnyTrueArrangementIsRightAndNoOther)
{
    // 16 ÷ 3 would give 5 in whole numbers, so both ways of writing it check that the remainder is
    // not dropped. 5 - 12 and 3 ÷ 15 check that the order of the operands counts.
    const std::pair<QString, bool> cases[] = {
        {"12 - 5 = 7", true},  {"12 = 5 + 7", true},  {"7 = 12 - 5", true}, {"7 = 5 - 12", false},
        {"4 × 3 = 12", true},  {"15 ÷ 3 = 5", true},  {"5 = 15 ÷ 3", true}, {"16 ÷ 3 = 5", false},
        {"5 = 16 ÷ 3", false}, {"3 ÷ 15 = 5", false}, {"4 = 4 = 4", false}, {"2 + 2 + 4", false},
    };
    for (const auto& [arrangement, right] : cases)
        EXPECT_EQ(MathTilesEquation::IsTrue(arrangement.split(' ')), right) << qPrintable(arrangement);
}

TEST_F(MathTilesTest, EveryQuestionOffersATrueEquation)
{
    const struct
    {
        int level;
        int prefilled;
        std::set<QString> signs;
        int largestNumber;
    } cases[] = {{1, 2, {"=", "+", "-"}, 58},
                 {2, 1, {"=", "+", "-", "×", "÷"}, 148},
                 {3, 0, {"=", "+", "-", "×", "÷"}, 223}};

    MathTilesManager& rules = MathTilesManager::Instance();
    for (const auto& expected : cases) {
        StartGame("MathTiles", expected.level);
        std::set<QString> signs;
        for (int draw = 0; draw < 5000; ++draw) {
            rules.GenerateRandomEquation();
            QStringList solution;
            int prefilled = 0;
            for (const MathTilesManager::Tile& tile : rules.tiles()) {
                // Exactly one of the two choices may be the solution: a twin equal to it fails,
                // and so does a tile without it.
                ASSERT_NE(tile.upper == tile.solution, tile.lower == tile.solution);
                // The size is the index of the current tile, as its solution is added last. Odd
                // places hold signs, even ones numbers.
                if (solution.size() % 2 == 1) {
                    signs.insert({tile.upper, tile.lower});
                } else {
                    ASSERT_THAT(tile.solution.toInt(),
                                testing::AllOf(testing::Ge(2), testing::Le(expected.largestNumber)));
                    prefilled += tile.isPrefilled ? 1 : 0;
                }
                solution.append(tile.solution);
            }
            ASSERT_TRUE(IsTrue(solution)) << qPrintable(solution.join(' '));
            ASSERT_EQ(prefilled, expected.prefilled);
        }
        // Equal sets mean that each sign of the level came up in the draws and no other did, so ×
        // and ÷ stay out of level 1.
        EXPECT_EQ(signs, expected.signs);
    }
}

TEST_F(MathTilesTest, AChoiceIsFinal)
{
    // Level 3 gives no number away, so tile 0 has a choice to tap.
    StartGame("MathTiles", 3);
    app.Step(0.5);
    app.Tap(Box(0, UPPER));
    app.Tap(Box(0, LOWER));
    EXPECT_EQ(app.Text(Box(0, MIDDLE) + "/Text"), app.Text(Box(0, UPPER) + "/Text"));
    app.Step(0.1);
    EXPECT_FALSE(app.Shows(Box(0, UPPER)) || app.Shows(Box(0, LOWER)));
    EXPECT_THAT(app.recording().sounds, testing::IsEmpty());
}

TEST_F(MathTilesTest, OnlyAWrongAnswerShowsASolutionAndStaysLonger)
{
    StartGame("MathTiles", 2);
    for (const auto& [right, duration] : {std::pair{false, 3.8}, std::pair{true, 2.3}}) {
        // Past the bonus window, which does not end the question.
        app.Step(12);
        const QString progress = app.Text(PROGRESS);
        Arrange(app, right);
        const double answeredAt = app.time();
        app.Step(1);
        EXPECT_EQ(app.Shows("CenterPanel/CorrectIndicator"), right);
        EXPECT_NE(app.Shows(ANSWER), right);
        // The text is filled in after a right answer too; only whether it is shown differs.
        EXPECT_EQ(app.Text(ANSWER),
                  "Een juist antwoord was: " + MathTilesManager::Instance().solutionString());
        app.StepUntil([&] { return app.Text(PROGRESS) != progress; });
        EXPECT_NEAR(app.time() - answeredAt, duration, 0.02);
    }
    EXPECT_THAT(app.recording().sounds, testing::ElementsAre("Incorrect", "Correct"));
    // The wrong answer earned nothing, and the right one, given after the bonus window, its bare
    // 100 points.
    EXPECT_EQ(GamesManager::Instance().gameResults().totalScore(), 100);
}

} // namespace

void PlayMathTiles(Harness& app, Answers answers)
{
    for (int question = 1; question <= 8; ++question) {
        // The progress text tells one question from the next, since the tiles of an answered
        // question can stay in view during its feedback.
        app.StepUntil([&] { return app.Text(PROGRESS) == QString::number(question) + "/8"; });
        app.Step(THINKING_TIME);
        Arrange(app, answers == Answers::AllRight);
    }
}

} // namespace zintari
