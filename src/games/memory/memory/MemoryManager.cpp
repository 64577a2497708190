/*
 * Deals the cards of a game, shuffles the order of its questions and scores the answers.
 */
#include "games/memory/memory/MemoryManager.h"

#include "engine/Random.h"

namespace zintari {

namespace {

constexpr LevelTable<MemoryManager::Level> LEVELS{{
    {.imageAmount = 6, .flipAfterPreviewDelay = 6, .difficultyMultiplier = 1, .bonusTimeMultiplier = 17},
    {.imageAmount = 9, .flipAfterPreviewDelay = 7, .difficultyMultiplier = 1.5F, .bonusTimeMultiplier = 14},
    {.imageAmount = 12, .flipAfterPreviewDelay = 8, .difficultyMultiplier = 2, .bonusTimeMultiplier = 11},
}};
constexpr float BONUS_WITHIN_TIME = 2.8F;
constexpr int TOTAL_SCORE_FOR_CORRECT_ANSWERS = 800;

} // namespace

void MemoryManager::PrepareNewGame()
{
    _level = SelectedLevel(LEVELS);
    BeginGame(_level.imageAmount, BONUS_WITHIN_TIME, _level.difficultyMultiplier, _level.bonusTimeMultiplier);
    // The pictures must differ, because an answer is compared by image ID and two equal cards
    // would both be right.
    _currentImageIDs = DrawDistinct(_imageIDs, _level.imageAmount);
    _questionIndices = ShuffledIndices(_level.imageAmount);
}

bool MemoryManager::AnswerQuestion(const QString& imageID)
{
    const bool correct = imageID == currentQuestionImageID();
    // Whole-number division shares out the points, and the remainder is lost: 6 questions give 133
    // each, 798 in all.
    if (correct)
        AddCorrectAnswer(TOTAL_SCORE_FOR_CORRECT_ANSWERS / questionsAmount());
    return correct;
}

} // namespace zintari
