/*
 * Generates three-number equations for the selected level, decides whether to show a right or a
 * wrong result, and scores the player's judgement of it. PrepareNewGame picks the level, whose
 * bounds every later draw uses, so it must run before GenerateRandomEquation. That stores the
 * text, the true solution and the shown one, and AnswerQuestion compares the last two. A time-out
 * scores nothing and is only passed on as a signal.
 */
#include "games/math/correction/CorrectionManager.h"

#include "engine/Random.h"
#include "framework/audio/AudioManager.h"
#include "framework/timer/Timer.h"

namespace zintari {

namespace {

using Level = CorrectionManager::Level;

// clang-format off
constexpr LevelTable<Level> LEVELS{{
    {.maxTime = 13, .bonusTime = 9, .maxLarge = 40, .maxSmall = 20, .maxTiny = 4,
     .equationVariationAmount = 4, .difficultyMultiplier = 1},
    {.maxTime = 14, .bonusTime = 10.25F, .maxLarge = 150, .maxSmall = 75, .maxTiny = 4,
     .equationVariationAmount = 8, .difficultyMultiplier = 1.5F},
    {.maxTime = 15, .bonusTime = 11.5F, .maxLarge = 300, .maxSmall = 150, .maxTiny = 10,
     .equationVariationAmount = 8, .difficultyMultiplier = 2},
}};
// clang-format on
constexpr int MIN_NUMBER = 2;
constexpr int SCORE_FOR_CORRECT_ANSWER = 100;
constexpr float BONUS_TIME_MULTIPLIER = 6;
// The thresholds are exclusive: a solution of 10 still gets the smallest adjustments, one of 11
// gets the next group too.
constexpr int SMALL_ADJUSTMENTS_THRESHOLD = 10;
constexpr int MEDIUM_ADJUSTMENTS_THRESHOLD = 20;
constexpr int LARGE_ADJUSTMENTS_THRESHOLD = 50;
constexpr int HUGE_ADJUSTMENTS_THRESHOLD = 200;

struct Equation
{
    QString text;
    int solution;
};

QString Written(const char* form, int a, int b, int c)
{
    // Each arg call fills the lowest marker left. The inserted numbers hold no percent sign, so
    // they cannot be taken for markers themselves.
    return QString::fromLatin1(form).arg(a).arg(b).arg(c);
}

// A small number that leaves something of `whole`. Of a 2 or a 3 the range is empty, and the draw gives 2.
int DrawPartOf(int whole, const Level& level)
{
    // Generators that subtract the part from `whole` make sure that it is at least 4, so that at
    // least 2 is left. Those that add the part may pass a smaller one.
    return RandomInt(MIN_NUMBER, std::min(whole - MIN_NUMBER, level.maxSmall));
}

// The generators work back from the later values, so that every step is a whole, positive number.
// An equation reads a, b, c; `ab` is the value of its first operation and `d` its solution.

Equation GenerateForAdditionAddition(const Level& level)
{
    const int c = RandomInt(MIN_NUMBER, level.maxSmall);
    // Starting at c + 4 leaves at least 4 for a + b, enough for two numbers of 2. With c = 7 and d
    // = 30, ab is 23, and a b of 9 gives 14 + 9 + 7.
    const int d = RandomInt(c + 2 * MIN_NUMBER, level.maxLarge);
    const int ab = d - c;
    const int b = RandomInt(MIN_NUMBER, ab - MIN_NUMBER);
    return {Written("%1 + %2 + %3 = ", ab - b, b, c), d};
}

Equation GenerateForSubtractionAddition(const Level& level)
{
    const int c = RandomInt(MIN_NUMBER, level.maxSmall);
    // Here ab may be as small as 2, since b is added to it to get a. With c = 5, d = 12 and b = 3
    // this reads 10 - 3 + 5. The first number is not bounded by maxLarge.
    const int d = RandomInt(c + MIN_NUMBER, level.maxLarge);
    const int ab = d - c;
    const int b = DrawPartOf(ab, level);
    return {Written("%1 - %2 + %3 = ", ab + b, b, c), d};
}

Equation GenerateForAdditionSubtraction(const Level& level)
{
    const int c = RandomInt(MIN_NUMBER, level.maxSmall);
    // Both draws stay below maxSmall, which is half of maxLarge in each level, so a + b stays
    // below maxLarge.
    const int d = RandomInt(MIN_NUMBER, level.maxSmall);
    const int ab = d + c;
    const int b = DrawPartOf(ab, level);
    return {Written("%1 + %2 - %3 = ", ab - b, b, c), d};
}

Equation GenerateForSubtractionSubtraction(const Level& level)
{
    const int b = RandomInt(MIN_NUMBER, level.maxSmall);
    // This one runs forward from b and a. The gap of at least 4 keeps the solution at 2 or more
    // after c is taken off as well.
    const int a = RandomInt(b + 2 * MIN_NUMBER, level.maxLarge);
    const int ab = a - b;
    const int c = DrawPartOf(ab, level);
    return {Written("%1 - %2 - %3 = ", a, b, c), ab - c};
}

Equation GenerateForAdditionMultiplication(const Level& level)
{
    const int c = RandomInt(MIN_NUMBER, level.maxTiny);
    // Dividing the bound by c keeps the product below maxLarge. With maxLarge 40 and c = 3 the
    // bound is 13, so ab is at most 12 and the solution at most 36.
    const int ab = RandomInt(2 * MIN_NUMBER, level.maxLarge / c);
    const int b = DrawPartOf(ab, level);
    return {Written("(%1 + %2) * %3 = ", ab - b, b, c), ab * c};
}

Equation GenerateForSubtractionMultiplication(const Level& level)
{
    const int c = RandomInt(MIN_NUMBER, level.maxTiny);
    const int ab = RandomInt(MIN_NUMBER, level.maxLarge / c);
    const int b = DrawPartOf(ab, level);
    return {Written("(%1 - %2) * %3 = ", ab + b, b, c), ab * c};
}

Equation GenerateForAdditionDivision(const Level& level)
{
    const int c = RandomInt(MIN_NUMBER, level.maxTiny);
    const int d = RandomInt(MIN_NUMBER, level.maxLarge / c);
    // Multiplying the solution by c makes the division exact: d = 8 and c = 3 give 24, which a b
    // of 10 splits into (14 + 10) / 3.
    const int ab = d * c;
    const int b = DrawPartOf(ab, level);
    return {Written("(%1 + %2) / %3 = ", ab - b, b, c), d};
}

Equation GenerateForSubtractionDivision(const Level& level)
{
    const int c = RandomInt(MIN_NUMBER, level.maxTiny);
    // The smaller bound makes up for b being added to the dividend: ab stays below maxSmall and b
    // below that, so a stays below maxLarge.
    const int d = RandomInt(MIN_NUMBER, level.maxSmall / c);
    const int ab = d * c;
    const int b = DrawPartOf(ab, level);
    return {Written("(%1 - %2) / %3 = ", ab + b, b, c), d};
}

// A level plays the first so many of these.
constexpr std::array GENERATORS{
    GenerateForAdditionAddition,       GenerateForSubtractionAddition,
    GenerateForAdditionSubtraction,    GenerateForSubtractionSubtraction,
    GenerateForAdditionMultiplication, GenerateForSubtractionMultiplication,
    GenerateForAdditionDivision,       GenerateForSubtractionDivision,
};

// A larger solution can be further off and still look likely. Repeated entries are drawn more often.
int DrawWrongSolution(int solution)
{
    // No adjustment is zero, so the result is always wrong, and none is larger than the solutions
    // it applies to, so it is never negative. A solution of 2 gives 0 at the lowest; one of 60
    // draws from twelve entries, three of them 10.
    QList<int> adjustments{1, 1, 2, 2, 2};
    if (solution > SMALL_ADJUSTMENTS_THRESHOLD)
        adjustments += {3, 4};
    if (solution > MEDIUM_ADJUSTMENTS_THRESHOLD)
        adjustments += {5, 6};
    if (solution > LARGE_ADJUSTMENTS_THRESHOLD)
        adjustments += {10, 10, 10};
    if (solution > HUGE_ADJUSTMENTS_THRESHOLD)
        adjustments += 100;
    const int adjustment = RandomElement(adjustments);
    return RandomCoin() ? solution - adjustment : solution + adjustment;
}

} // namespace

void CorrectionManager::PrepareNewGame()
{
    _level = SelectedLevel(LEVELS);
    BeginGame(DEFAULT_QUESTIONS_AMOUNT, _level.maxTime, _level.difficultyMultiplier);
    WhenTimedOut([this] { HandleTimerTimedOut(); });
}

void CorrectionManager::GenerateRandomEquation()
{
    // With a variation amount of 4 the index runs from 0 to 3, which leaves out multiplication and
    // division; 8 allows all the generators.
    const Equation equation = GENERATORS.at(RandomInt(0, _level.equationVariationAmount))(_level);
    _equationString = equation.text;
    _correctSolution = equation.solution;
    _presentedSolution = RandomCoin() ? _correctSolution : DrawWrongSolution(_correctSolution);
}

bool CorrectionManager::AnswerQuestion(bool answeredAsCorrect)
{
    // The player judges the sum, so saying that a wrong result is wrong counts as a correct
    // answer: false == false.
    const bool correct = answeredAsCorrect == presentedSolutionIsCorrect();
    if (correct) {
        AddCorrectAnswer(SCORE_FOR_CORRECT_ANSWER);
        // At the first level an answer after 4 passes 9 - 4 = 5 to the bonus. The elapsed time is
        // read here, so the caller stops the timer first.
        AddTimeBonus(_level.bonusTime - Timer::Instance().elapsedTime(), BONUS_TIME_MULTIPLIER);
    }
    return correct;
}

void CorrectionManager::HandleTimerTimedOut()
{
    PlaySound(AudioIDs::TIMER_TIMEOUT);
    emit OnQuestionTimedOut();
}

} // namespace zintari
