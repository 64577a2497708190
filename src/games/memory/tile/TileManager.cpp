/*
 * Draws the patterns for a whole game at its start and scores the tapped tiles against the pattern
 * of the current question. The chosen level sets the grid, the pattern, the times and the
 * multiplier.
 */
#include "games/memory/tile/TileManager.h"

#include "engine/Random.h"

namespace zintari {

namespace {

constexpr LevelTable<TileManager::Level> LEVELS{{
    {.gridSize = 16, .patternSize = 4, .hideDelay = 2, .bonusTime = 3.2F, .difficultyMultiplier = 1},
    {.gridSize = 25, .patternSize = 6, .hideDelay = 3, .bonusTime = 4.5F, .difficultyMultiplier = 1.5F},
    {.gridSize = 36, .patternSize = 8, .hideDelay = 4, .bonusTime = 6.1F, .difficultyMultiplier = 2},
}};
constexpr int SCORE_FOR_CORRECT_ANSWER = 100;
constexpr int PENALTY_FOR_INCORRECT_TILE = 35;
constexpr float BONUS_TIME_MULTIPLIER = 20;

} // namespace

int TileManager::maxGridSize()
{
    // Relies on the last level having the largest grid.
    return LEVELS.back().gridSize;
}

void TileManager::PrepareNewGame()
{
    _level = SelectedLevel(LEVELS);
    BeginGame(DEFAULT_QUESTIONS_AMOUNT, _level.bonusTime, _level.difficultyMultiplier, BONUS_TIME_MULTIPLIER);
    _questions.clear();
    // The first entries of a shuffle are all different, so a pattern holds no tile twice.
    while (_questions.size() < questionsAmount())
        _questions.append(ShuffledIndices(_level.gridSize).first(_level.patternSize));
}

bool TileManager::CheckAnswer(const QList<int>& answer)
{
    if (answer.size() != _level.patternSize)
        return false;
    // Counts the pattern's tiles that were not tapped. One miss leaves 100 - 35 = 65 points and
    // two leave 30; three would give -5, which becomes 0.
    const auto misses = static_cast<int>(
        std::ranges::count_if(currentQuestion(), [&](int id) { return !answer.contains(id); }));
    if (misses == 0)
        AddCorrectAnswer(SCORE_FOR_CORRECT_ANSWER);
    else
        results().baseScore += std::max(0, SCORE_FOR_CORRECT_ANSWER - misses * PENALTY_FOR_INCORRECT_TILE);
    return misses == 0;
}

} // namespace zintari
