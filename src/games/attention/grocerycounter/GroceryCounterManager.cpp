/*
 * Draws a question as a random order of additions and removals whose outcome is known beforehand,
 * then paces the moves and checks the answer. PrepareNewGame has to come first, since it picks the
 * level that the other steps read. GenerateQuestion resets the index that GetNextProductDelay
 * advances with each call.
 */
#include "games/attention/grocerycounter/GroceryCounterManager.h"

#include "engine/Random.h"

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
    return RandomIntInclusive(range.min, range.max);
}

} // namespace

void GroceryCounterManager::PrepareNewGame()
{
    _level = SelectedLevel(LEVELS);
    BeginGame(DEFAULT_QUESTIONS_AMOUNT, BONUS_WITHIN_TIME, _level.difficultyMultiplier,
              BONUS_TIME_MULTIPLIER);
}

void GroceryCounterManager::GenerateQuestion()
{
    const int movements = RandomIn(_level.productMovements);
    const int removals = RandomIn(_level.productRemovals);

    // Every removal first gets an addition of its own somewhere before it.
    _productMovements = QList<Movement>(removals, Movement::Removal);
    // After i rounds the first 2 * i entries are paired and the next removal without an addition
    // sits at index 2 * i. Inserting at 0 to 2 * i therefore puts the new addition before it: for
    // i = 1, the list addition, removal, removal takes it at 0, 1 or 2.
    for (int i = 0; i < removals; ++i)
        _productMovements.insert(RandomIntInclusive(0, 2 * i), Movement::Addition);
    // The further additions go in before the last entry, so the list still ends on a removal.
    for (int length = 2 * removals; length < movements; ++length)
        _productMovements.insert(RandomInt(0, length), Movement::Addition);

    // Nine moves with four removals have five additions and leave one product; eight moves with
    // four removals leave none.
    _targetRemainingProductsAmount = movements - 2 * removals;
    _currentImageIDs = DrawDistinct(_imageIDs, movements - removals);
    _currentProductMovementIndex = 0;
    _clusteredLastProductMovement = false;
}

float GroceryCounterManager::GetNextProductDelay()
{
    const int index = _currentProductMovementIndex++;
    // The index test guards the look back at the previous move. A quick move bars the next one
    // from being quick, so a burst holds two moves at most.
    const bool mayCluster = index > 0 && !_clusteredLastProductMovement &&
                            _productMovements.at(index) == _productMovements.at(index - 1);
    _clusteredLastProductMovement = mayCluster && RandomUnit() < _level.movementsClusterChance;
    return _clusteredLastProductMovement ? NEXT_CLUSTERED_PRODUCT_DELAY : _level.nextProductDelay;
}

bool GroceryCounterManager::AnswerQuestion(int answer)
{
    const bool correct = answer == _targetRemainingProductsAmount;
    StopTime(correct);
    if (correct)
        AddCorrectAnswer(SCORE_PER_CORRECT_ANSWER);
    return correct;
}

} // namespace zintari
