/*
 * Checks the game in which one of four buttons shows a true scramble of a word and the others are
 * one letter off. The first two tests build questions without a screen; the rest start a game,
 * wait until the answers panel takes taps and read the buttons. UseOnlyWord has to run before
 * StartGame, since it replaces the words from which the game draws. PlayAnagrams plays eight
 * questions for other tests, all right or all wrong.
 */
#include "games/Players.h"
#include "games/language/WordGames.h"
#include "games/language/anagrams/AnagramsManager.h"
#include "games/language/words/WordList.h"
#include "support/AppTest.h"

#include <set>

namespace zintari {

namespace {

constexpr const char* ANSWERS = "CenterPanel/AnswersPanel";

QString Item(int index)
{
    return QStringLiteral("%1/AnagramsItem[%2]").arg(ANSWERS).arg(index);
}

// The first button whose scramble has, or has not, the letters of the word.
int FindAnswer(const Harness& app, bool right)
{
    const QString letters = SortedLetters(app.Text("CenterPanel/WordBar/Text"));
    int index = 0;
    // The search has no upper bound, so it may run only while a question with such a button is on
    // the screen.
    while ((SortedLetters(app.Text(Item(index) + "/Panel2/Text")) == letters) != right)
        ++index;
    return index;
}

void WaitForQuestion(Harness& app)
{
    app.StepUntil([&] { return app.TakesTaps(ANSWERS); });
}

using AnagramsTest = AppTest;

TEST_F(AnagramsTest, EveryWordGetsOneRightScrambleAndThreeThatAreOneLetterOff)
{
    // Three letters in five leave few scrambles, so that equal ones do turn up.
    const QStringList repetitive(2000, "zeeën");
    for (const QString& word : WordsOfLength(5) + WordsOfLength(7) + WordsOfLength(9) + repetitive) {
        SCOPED_TRACE(word.toStdString());
        const AnagramsQuestion question(word);
        // Starting with the word itself makes the size 1 during the first option only, which must
        // therefore be the right one. The final size of 5 then means that no option equals the
        // word or another option.
        std::set<QString> different{word};
        for (const AnagramsAnswerOption& option : question.answerOptions()) {
            QString surplus = option.word();
            for (const QChar letter : word) {
                // Striking out one copy of each letter of the word leaves what the option has too
                // many. For "ruïne" and "eurïe" the r, u, ï and one e go, the n is not found, and
                // "e" remains.
                if (const qsizetype index = surplus.indexOf(letter); index >= 0)
                    surplus.remove(index, 1);
            }
            ASSERT_EQ(option.word().size(), word.size());
            ASSERT_EQ(surplus, option.incorrectLetter());
            ASSERT_EQ(surplus.isEmpty(), different.size() == 1);
            // The letter too many has to be a second copy of one from the word, not a strange one.
            // For the right option the surplus is empty, which any string contains.
            ASSERT_TRUE(word.contains(surplus));
            different.insert(option.word());
        }
        ASSERT_EQ(different.size(), 5U);
    }
}

// The letters of "loket" also spell a rude word, one scramble in about a hundred and twenty.
TEST_F(AnagramsTest, NoScrambleSpellsARudeWord)
{
    // Five different letters have 120 orders, so without a guard some 25 of the 3000 right
    // scrambles would be the rude one.
    for (int round = 0; round < 3000; ++round) {
        const AnagramsQuestion question("loket");
        for (const AnagramsAnswerOption& option : question.answerOptions())
            ASSERT_NE(option.word(), "klote") << round;
    }
}

TEST_F(AnagramsTest, EveryButtonShowsItsVerdictAndOnlyTheFirstTapCounts)
{
    UseOnlyWord<AnagramsManager>("ruïne");
    StartGame("Anagrams", 1);
    WaitForQuestion(app);
    const int right = FindAnswer(app, true);
    // Whatever sounded while the game opened would otherwise stand before the two sounds of the
    // taps.
    app.recording().sounds.clear();
    app.Tap(Item(FindAnswer(app, false)));
    app.Tap(Item(right));
    EXPECT_THAT(app.recording().sounds, testing::ElementsAre("ButtonClick", "Incorrect"));
    EXPECT_EQ(GamesManager::Instance().gameResults().totalScore(), 0);

    for (int index = 0; index < 4; ++index) {
        // The tap was wrong, but the right button must still be marked as such, and all three
        // others as incorrect, not just the one tapped.
        EXPECT_EQ(app.Shows(Item(index) + "/Panel1/CorrectIndicator"), index == right);
        EXPECT_EQ(app.Shows(Item(index) + "/Panel1/IncorrectIndicator"), index != right);

        // Each letter of this word is unique, so the one that is there twice is the one too many.
        QString expected = app.Text(Item(index) + "/Panel2/Text");
        const auto twice = std::ranges::find_if(expected, [&](QChar c) { return expected.count(c) > 1; });
        // Only the first of the two copies is coloured. The right button has no double letter, so
        // there the plain text is expected.
        if (twice != expected.end())
            expected.replace(twice - expected.begin(), 1,
                             QStringLiteral("<font color=\"#b91a00\">%1</font>").arg(*twice));
        EXPECT_TRUE(
            Property(app.Find(Item(index) + "/Panel2/Text"), "markup").toString().startsWith(expected));
    }

    WaitForQuestion(app);
    EXPECT_EQ(app.Text("TopBar/ProgressText"), "2/8");
    for (int index = 0; index < 4; ++index)
        EXPECT_FALSE(
            Property(app.Find(Item(index) + "/Panel2/Text"), "markup").toString().contains("#b91a00"));
}

TEST_F(AnagramsTest, AQuestionWaitsForItsAnswerWhichMayBeOnAnyButton)
{
    UseOnlyWord<AnagramsManager>("ruïne");
    std::set<int> buttons;
    for (int game = 0; game < 5; ++game) {
        StartGame("Anagrams", 1);
        // Seven right answers of 100 points make 700; the eighth question stays open, so that the
        // next game starts from an unfinished one. The 8 s before every tap must neither end the
        // question nor cost points.
        for (int question = 0; question < 7; ++question) {
            WaitForQuestion(app);
            app.Step(8);
            buttons.insert(FindAnswer(app, true));
            app.Tap(Item(FindAnswer(app, true)));
        }
        EXPECT_EQ(GamesManager::Instance().gameResults().totalScore(), 700);
    }
    // If all buttons were equally likely, 35 questions would miss a given one about four times in
    // a hundred thousand games of this kind.
    EXPECT_EQ(buttons.size(), 4U);
}

TEST_F(AnagramsTest, AGameLeftHalfwayLeavesNoVerdictAndNoOpenButtons)
{
    // The game is left once with a question open and once with a verdict on show, as either could
    // leak into the next game.
    for (const bool answered : {false, true}) {
        StartGame("Anagrams", 1);
        WaitForQuestion(app);
        if (answered)
            app.Tap(Item(0));
        Open("MainMenuView");

        StartGame("Anagrams", 1);
        // The buttons open between 1.9 and 2.3 s after the start. Were they still open from the
        // game before, the first check would see it.
        app.Step(1.9);
        EXPECT_FALSE(app.TakesTaps(ANSWERS));
        EXPECT_FALSE(app.Shows(Item(0) + "/Panel1/CorrectIndicator"));
        EXPECT_FALSE(app.Shows(Item(0) + "/Panel1/IncorrectIndicator"));
        app.Step(0.4);
        EXPECT_TRUE(app.TakesTaps(ANSWERS));
    }
}

} // namespace

void PlayAnagrams(Harness& app, Answers answers)
{
    for (int question = 0; question < 8; ++question) {
        WaitForQuestion(app);
        app.Step(THINKING_TIME);
        app.Tap(Item(FindAnswer(app, answers == Answers::AllRight)));
    }
}

} // namespace zintari
