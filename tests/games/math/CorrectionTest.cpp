/*
 * Plays the Correction game through its screen and checks it: a card shows an equation with a
 * solution, and the player taps whether that solution is right. Solve works the equation out from
 * its text, apart from the game's own rules, and ShownIsRight compares the result with the
 * solution on the card. The tests and PlayCorrection choose their button by that comparison, after
 * WaitForQuestion has seen the buttons take taps. One test draws equations straight from
 * CorrectionManager instead.
 */
#include "framework/items/AppearingTextItem.h"
#include "games/Players.h"
#include "games/math/correction/CorrectionManager.h"
#include "support/AppTest.h"

#include <QRegularExpression>

#include <set>

namespace zintari {

namespace {

const QString CARD = "CenterPanel/CorrectionItem";
const QString EQUATION = CARD + "/Panel1/EquationPanel/EquationText";
const QString SOLUTION = CARD + "/Panel1/EquationPanel/SolutionText";
const QString VERDICT = CARD + "/FeedbackText";
const QString CORRECT_BUTTON = "BottomPanel/CorrectButton";
const QString INCORRECT_BUTTON = "BottomPanel/IncorrectButton";

// In real numbers, so that a remainder shows.
double Solve(const QString& equation)
{
    static const QRegularExpression FORM(R"(^(\(?)(\d+) ([-+]) (\d+)\)? ([-+*/]) (\d+) = $)");
    const QStringList parts = FORM.match(equation).capturedTexts();
    // Brackets must stand there exactly when the second operator is * or /. "(3 + 4) * 2 = " is
    // read, "3 + 4 * 2 = " is refused, since working from left to right would give 14 for it
    // instead of 11.
    if (parts.isEmpty() || parts[1].isEmpty() != QString("+-").contains(parts[5]))
        throw HarnessError("Cannot read " + equation);
    // The sign goes with the second number: "7 - 3" becomes 7 + (-3) = 4.
    const double ab = parts[2].toDouble() + (parts[3] + parts[4]).toDouble();
    const double c = parts[6].toDouble();
    return parts[5] == "+" ? ab + c : parts[5] == "-" ? ab - c : parts[5] == "*" ? ab * c : ab / c;
}

void WaitForQuestion(Harness& app)
{
    app.StepUntil([&] { return app.TakesTaps(CORRECT_BUTTON); });
}

bool ShownIsRight(const Harness& app)
{
    return Solve(app.Text(EQUATION)) == app.Text(SOLUTION).toInt();
}

class CorrectionTest : public AppTest
{
protected:
    /// Answers wrongly until the question on the card is of the wanted kind.
    void SkipToQuestion(bool shownIsRight)
    {
        // To get a card that is shown right, each card shown wrong is answered with the correct
        // button, and the other way round. The skipped questions thus earn no points, which the
        // time-out test relies on for its score of 0.
        for (WaitForQuestion(app); ShownIsRight(app) != shownIsRight; WaitForQuestion(app))
            app.Tap(shownIsRight ? CORRECT_BUTTON : INCORRECT_BUTTON);
        app.recording().sounds.clear();
    }
};

TEST_F(CorrectionTest, EveryEquationWorksOutAndHalfAreShownWrong)
{
    const struct
    {
        int level;
        size_t forms;
        int solutionsBelow;
        int largestError;
    } cases[] = {{1, 4, 40, 6}, {2, 8, 150, 10}, {3, 8, 300, 100}};
    constexpr int DRAWS = 5000;
    // Takes out numbers from 2 up, so "12 + 5 - 3 = " leaves only its signs and spaces, while a 0
    // or a 1 stays behind.
    const QRegularExpression number(R"(\b([2-9]|\d\d+)\b)");

    CorrectionManager& rules = CorrectionManager::Instance();
    for (const auto& expected : cases) {
        StartGame("Correction", expected.level);
        // With its numbers taken out, an equation that holds a 0 or a 1 would count as one more form.
        std::set<QString> forms;
        int shownRight = 0;
        int largestError = 0;
        for (int draw = 0; draw < DRAWS; ++draw) {
            rules.GenerateRandomEquation();
            const int solution = rules.correctSolutionString().toInt();
            const int shown = rules.presentedSolutionString().toInt();
            ASSERT_EQ(Solve(rules.equationString()), solution) << qPrintable(rules.equationString());
            ASSERT_TRUE(solution >= 2 && solution < expected.solutionsBelow && shown >= 0);
            forms.insert(QString(rules.equationString()).remove(number));
            shownRight += shown == solution ? 1 : 0;
            largestError = std::max(largestError, std::abs(shown - solution));
        }
        EXPECT_EQ(forms.size(), expected.forms);
        // Equality checks both sides: no error may exceed the limit, and the limit itself must
        // turn up among the draws.
        EXPECT_EQ(largestError, expected.largestError);
        // With 5000 draws this allows 2500 ± 250, about seven standard deviations of a fair coin,
        // so chance alone will hardly fail it.
        EXPECT_NEAR(shownRight, DRAWS / 2.0, DRAWS / 20.0);
    }
}

TEST_F(CorrectionTest, TheCardJudgesTheSumAndThenTheButtonThePlayer)
{
    StartGame("Correction", 1);
    SkipToQuestion(false);
    app.Tap(INCORRECT_BUTTON);
    // The first tap counts: the single ButtonClick below shows that this second one did nothing.
    app.Tap(CORRECT_BUTTON);
    app.Step(0.9);
    EXPECT_FALSE(app.Shows(VERDICT));
    app.Step(1.5);
    EXPECT_EQ(app.Text(VERDICT), "De som is: Fout");
    EXPECT_FALSE(app.Shows(SOLUTION + "/Crossout"));
    // The feedback comes in stages, counted from the tap: the verdict is there at 2.4 s, the
    // correction at 3.9 s, the mark on the button at 5.4 s, and at 5.6 s the card is empty again.
    app.Step(1.5);
    EXPECT_TRUE(app.Shows(SOLUTION + "/Crossout"));
    EXPECT_EQ(app.Text(SOLUTION + "/CorrectSolutionText").toInt(), Solve(app.Text(EQUATION)));
    EXPECT_FALSE(app.Shows(INCORRECT_BUTTON + "/CorrectIndicator"));
    app.Step(1.5);
    EXPECT_TRUE(app.Shows(INCORRECT_BUTTON + "/CorrectIndicator"));
    EXPECT_THAT(app.recording().sounds, testing::ElementsAre("ButtonClick", "TimerCorrect"));
    app.Step(0.2);
    EXPECT_EQ(app.Text(SOLUTION), "");
}

TEST_F(CorrectionTest, ATimeOutClosesTheQuestionWithoutAScore)
{
    StartGame("Correction", 1);
    SkipToQuestion(true);
    app.Step(12.9);
    EXPECT_TRUE(app.TakesTaps(CORRECT_BUTTON));
    app.Step(0.2);
    // This would be the right answer, but it comes 13.1 s into the question. The score of 0 at the
    // end shows that it was not counted.
    app.Tap(CORRECT_BUTTON);
    const QQuickItem* fill = app.Find(CARD + "/Panel2/TimeBarItem/Fill");
    EXPECT_EQ(fill->width(), fill->parentItem()->width());
    app.Step(2.3);
    EXPECT_EQ(app.Text(VERDICT), "De som is: Goed");
    app.Step(0.2);
    EXPECT_FALSE(app.Shows(VERDICT));

    WaitForQuestion(app);
    EXPECT_EQ(fill->width(), 0);
    EXPECT_EQ(app.recording().sounds.count("TimerTimeout"), 1);
    EXPECT_EQ(GamesManager::Instance().gameResults().totalScore(), 0);
}

TEST_F(CorrectionTest, AGameLeftInItsFeedbackLeavesNothingBehind)
{
    StartGame("Correction", 1);
    WaitForQuestion(app);
    app.Tap(CORRECT_BUTTON);
    app.Step(2);

    StartGame("TileSum", 1);
    // Long enough for a step left over from the abandoned question to be heard as a time-out.
    app.Step(10);
    EXPECT_THAT(app.recording().sounds, testing::Not(testing::Contains("TimerTimeout")));

    StartGame("Correction", 1);
    app.Step(1.3);
    EXPECT_EQ(app.Text(EQUATION) + app.Text("TopBar/ProgressText"), "");
    EXPECT_FALSE(app.Shows(VERDICT));
    EXPECT_FALSE(app.Shows(CORRECT_BUTTON + "/SelectionIndicator"));
}

TEST_F(CorrectionTest, TheLongestEquationFitsItsCardBesideBothResults)
{
    StartGame("Correction", 3);
    SkipToQuestion(false);
    app.Tap(CORRECT_BUTTON);
    app.Step(3);
    const QString correction = SOLUTION + "/CorrectSolutionText";
    app.Find<AppearingTextItem>(EQUATION)->SetText("300 + 140 + 140 = ", true);
    // The widest results of level 3: solutions stay below 300 and errors reach 100, so 299 may be
    // shown as 399. The equation need not work out here, as only its width matters.
    app.Find<AppearingTextItem>(SOLUTION)->SetText("399", true);
    app.Find<AppearingTextItem>(correction)->SetText("299", true);

    const QRectF card = WindowRect(app.Find(CARD + "/Panel1"));
    EXPECT_TRUE(card.contains(WindowRect(app.Find(EQUATION))));
    EXPECT_TRUE(card.contains(WindowRect(app.Find(correction))));
}

} // namespace

void PlayCorrection(Harness& app, Answers answers)
{
    for (int question = 0; question < 8; ++question) {
        WaitForQuestion(app);
        app.Step(THINKING_TIME);
        // For AllRight the button follows the card; otherwise the comparison turns round, and a
        // card shown right gets the incorrect button.
        app.Tap(ShownIsRight(app) == (answers == Answers::AllRight) ? CORRECT_BUTTON : INCORRECT_BUTTON);
    }
}

} // namespace zintari
