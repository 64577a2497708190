#include "games/memory/pathfinder/PathFinderManager.h"

#include "engine/Random.h"
#include "engine/Rounding.h"
#include "framework/timer/Timer.h"

namespace zintari {

namespace {

constexpr LevelTable<PathFinderManager::Level> LEVELS{{
    {.pathLength = 5, .difficultyMultiplier = 1, .bonusTime = 9.5F, .bonusTimeMultiplier = 4.6F},
    {.pathLength = 7, .difficultyMultiplier = 1.5F, .bonusTime = 13, .bonusTimeMultiplier = 3.9F},
    {.pathLength = 9, .difficultyMultiplier = 2, .bonusTime = 16.5F, .bonusTimeMultiplier = 3.2F},
}};
constexpr float SCORE_PER_CORRECT_ANSWER = 100;
constexpr std::array<QPoint, 8> TWO_STEPS_AWAY{
    {{-1, -1}, {0, -2}, {1, -1}, {-2, 0}, {2, 0}, {-1, 1}, {0, 2}, {1, 1}}};

} // namespace

void PathFinderManager::PrepareNewGame()
{
    _level = SelectedLevel(LEVELS);
    // Nothing is scaled at the end: the multiplier goes into each answer's points, and not into the bonus.
    BeginGame(DEFAULT_QUESTIONS_AMOUNT, _level.bonusTime, 1);
}

void PathFinderManager::GenerateQuestion()
{
    _currentRoute = Route::Generate(_level.pathLength);
    _currentAnswers = {_currentRoute.path.last()};
    while (_currentAnswers.size() < ANSWER_AMOUNT)
        _currentAnswers.append(RandomWrongAnswerAround(RandomElement(_currentAnswers)));
}

void PathFinderManager::AddScore()
{
    AddCorrectAnswer(RoundToInt(_level.difficultyMultiplier * SCORE_PER_CORRECT_ANSWER));
    AddTimeBonus(Timer::Instance().remainingTime(), _level.bonusTimeMultiplier);
}

// Even a corner has three candidates, of which the start and the other answer take two at most.
QPoint PathFinderManager::RandomWrongAnswerAround(QPoint cell) const
{
    QList<QPoint> candidates;
    for (const QPoint offset : TWO_STEPS_AWAY) {
        const QPoint candidate = cell + offset;
        if (IsOnGrid(candidate) && candidate != currentStartingPosition() &&
            !_currentAnswers.contains(candidate))
            candidates.append(candidate);
    }
    return RandomElement(candidates);
}

} // namespace zintari
