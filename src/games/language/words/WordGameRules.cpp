/*
 * Starts a word game and then draws its words from the selected level, as many different ones as
 * questionsAmount() gives.
 */
#include "games/language/words/WordGameRules.h"

#include "engine/Random.h"

namespace zintari {

void WordGameRules::BeginWordGame(float timeLimit, float difficultyMultiplier, float bonusTimeMultiplier)
{
    BeginGame(DEFAULT_QUESTIONS_AMOUNT, timeLimit, difficultyMultiplier, bonusTimeMultiplier);
    _currentWords = DrawDistinct(SelectedLevel(_allWords), questionsAmount());
}

} // namespace zintari
