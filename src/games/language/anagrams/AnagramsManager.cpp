/*
 * Sets the bonus time and multiplier of the chosen level, then judges each answer by its text,
 * stopping the timer whatever the outcome.
 */
#include "games/language/anagrams/AnagramsManager.h"

#include "framework/audio/AudioManager.h"

namespace zintari {

namespace {

struct Level
{
    float bonusTime;
    float difficultyMultiplier;
};

constexpr LevelTable<Level> LEVELS{{
    {.bonusTime = 5, .difficultyMultiplier = 1},
    {.bonusTime = 9, .difficultyMultiplier = 1.5F},
    {.bonusTime = 14, .difficultyMultiplier = 2},
}};
constexpr int SCORE_FOR_CORRECT_ANSWER = 100;
constexpr float BONUS_TIME_MULTIPLIER = 10;

} // namespace

void AnagramsManager::PrepareNewGame()
{
    const Level& level = SelectedLevel(LEVELS);
    BeginWordGame(level.bonusTime, level.difficultyMultiplier, BONUS_TIME_MULTIPLIER);
}

void AnagramsManager::CheckAnswer(const QString& answer)
{
    // The right scramble comes first in the question's own list, whatever order the buttons have,
    // and no other option shares its text. GenerateQuestion must have run, as first() needs a
    // filled list.
    const bool correct = answer == _currentQuestion.answerOptions().first().word();
    StopTime(correct);
    if (correct)
        AddCorrectAnswer(SCORE_FOR_CORRECT_ANSWER);
    PlayVerdictSound(correct);
}

} // namespace zintari
