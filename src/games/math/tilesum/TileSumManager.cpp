#include "games/math/tilesum/TileSumManager.h"

#include "engine/Random.h"
#include "engine/Rounding.h"
#include "framework/timer/Timer.h"

#include <numeric>

namespace zintari {

namespace {

// clang-format off
constexpr LevelTable<TileSumManager::Level> LEVELS{{
    {.minNumbersInSum = 3, .maxNumbersInSum = 3, .minPositiveValue = 1, .maxPositiveValue = 7,
     .targetTimePerQuestion = 7, .difficultyMultiplier = 1},
    {.minNumbersInSum = 3, .maxNumbersInSum = 4, .minPositiveValue = 3, .maxPositiveValue = 14,
     .targetTimePerQuestion = 10, .difficultyMultiplier = 1.5F},
    {.minNumbersInSum = 4, .maxNumbersInSum = 4, .minPositiveValue = 5, .maxPositiveValue = 23,
     .targetTimePerQuestion = 16, .difficultyMultiplier = 2},
}};
// clang-format on
constexpr int TILES_AMOUNT = 6;
constexpr float SCORE_PER_CORRECT_ANSWER = 100;
constexpr float SCORE_PER_SECOND = 5;

} // namespace

void TileSumManager::PrepareNewGame()
{
    _level = SelectedLevel(LEVELS);
    // Each answer is scaled and rounded as it is scored, so the total is not scaled again.
    BeginGame(DEFAULT_QUESTIONS_AMOUNT, _level.targetTimePerQuestion, 1);
}

void TileSumManager::GenerateQuestion()
{
    const int least = _level.minPositiveValue;
    const int most = _level.maxPositiveValue;

    QList<int> values(RandomIntInclusive(_level.minNumbersInSum, _level.maxNumbersInSum));
    std::ranges::generate(values, [=] { return RandomIntInclusive(least, most); });
    _targetValue = std::reduce(values.begin(), values.end());
    // The decoy stays below the target: no single tile decides a question.
    values.append(RandomIntInclusive(least, most >= _targetValue ? _targetValue - least : most));
    values.resize(TILES_AMOUNT, BLANK);

    _currentValues = Shuffled(values);
    _chosenValuesSum = 0;
}

// With the decoy the tiles add up to more than the target, so the last one at the latest decides.
void TileSumManager::AddChosenValue(int chosenValue)
{
    _chosenValuesSum += chosenValue;
    if (_chosenValuesSum < _targetValue)
        return;

    Timer::Instance().StopTimer();
    if (_chosenValuesSum > _targetValue) {
        emit OnAnsweredIncorrectly();
        return;
    }
    AddCorrectAnswer(RoundToInt(_level.difficultyMultiplier * SCORE_PER_CORRECT_ANSWER));
    AddTimeBonus(Timer::Instance().remainingTime() * SCORE_PER_SECOND, _level.difficultyMultiplier);
    emit OnAnsweredCorrectly();
}

} // namespace zintari
