#include "games/attention/grocerycounter/GroceryCounterManager.h"

#include "engine/Random.h"
#include "framework/timer/Timer.h"

namespace zintari {

namespace {

// clang-format off
constexpr LevelTable<GroceryCounterManager::Level> LEVELS{{
    {.productMovements = {8, 9}, .productRemovals = {2, 4}, .nextProductDelay = 1.3F,
     .movementsClusterChance = 0, .productAnimationSpeed = 14, .difficultyMultiplier = 1},
    {.productMovements = {10, 11}, .productRemovals = {3, 5}, .nextProductDelay = 1.15F,
     .movementsClusterChance = 0.35F, .productAnimationSpeed = 16, .difficultyMultiplier = 1.5F},
    {.productMovements = {12, 13}, .productRemovals = {3, 6}, .nextProductDelay = 1,
     .movementsClusterChance = 0.5F, .productAnimationSpeed = 18, .difficultyMultiplier = 2},
}};
// clang-format on
constexpr float NEXT_CLUSTERED_PRODUCT_DELAY = 0.3F;
constexpr float BONUS_WITHIN_TIME = 3;
constexpr int SCORE_PER_CORRECT_ANSWER = 100;
constexpr float BONUS_TIME_MULTIPLIER = 9;

int RandomIn(GroceryCounterManager::Range range)
{
    return RandomInt(range.min, range.max + 1);
}

} // namespace

void GroceryCounterManager::PrepareNewGame()
{
    _level = SelectedLevel(LEVELS);
    BeginGame(DEFAULT_QUESTIONS_AMOUNT, BONUS_WITHIN_TIME, _level.difficultyMultiplier);
}

void GroceryCounterManager::GenerateQuestion()
{
    const int movements = RandomIn(_level.productMovements);
    const int removals = RandomIn(_level.productRemovals);

    // Every removal first gets an addition of its own somewhere before it.
    _productMovements = QList<Movement>(removals, Movement::Removal);
    for (int i = 0; i < removals; ++i)
        _productMovements.insert(RandomIn({0, 2 * i}), Movement::Addition);
    for (int length = 2 * removals; length < movements; ++length)
        _productMovements.insert(RandomIn({0, length - 1}), Movement::Addition);

    _targetRemainingProductsAmount = movements - 2 * removals;
    _currentImageIDs = DrawDistinct(_imageIDs, movements - removals);
    _currentProductMovementIndex = 0;
    _clusteredLastProductMovement = false;
}

float GroceryCounterManager::GetNextProductDelay()
{
    const int index = _currentProductMovementIndex++;
    const bool mayCluster = index > 0 && !_clusteredLastProductMovement &&
                            _productMovements.at(index) == _productMovements.at(index - 1);
    _clusteredLastProductMovement = mayCluster && RandomUnit() < _level.movementsClusterChance;
    return _clusteredLastProductMovement ? NEXT_CLUSTERED_PRODUCT_DELAY : _level.nextProductDelay;
}

bool GroceryCounterManager::AnswerQuestion(int answer)
{
    Timer::Instance().StopTimer();
    if (answer != _targetRemainingProductsAmount)
        return false;
    AddCorrectAnswer(SCORE_PER_CORRECT_ANSWER);
    AddTimeBonus(Timer::Instance().remainingTime(), BONUS_TIME_MULTIPLIER);
    return true;
}

} // namespace zintari
