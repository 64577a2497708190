#include "gameflow/play/GameRules.h"

#include "engine/Rounding.h"
#include "framework/timer/Timer.h"
#include "online/statistics/StatisticsManager.h"

namespace zintari {

void GameRules::RecordTime()
{
    Timer::Instance().StartTimer(true);
}

void GameRules::SubmitResults()
{
    for (int* score : {&results().baseScore, &results().bonus})
        *score = RoundToInt(_difficultyMultiplier * static_cast<float>(*score));
    StatisticsManager::Instance().SubmitScore(_gametype, results().totalScore());
}

void GameRules::BeginGame(int questionsAmount, float timeLimit, float difficultyMultiplier)
{
    _questionsAmount = questionsAmount;
    _questionsProgress = 0;
    _difficultyMultiplier = difficultyMultiplier;
    results() = GameResults{questionsAmount};
    Timer::Instance().SetTimerProperties(timeLimit, true);
}

void GameRules::AddCorrectAnswer(int score)
{
    ++results().correctAnswersAmount;
    results().baseScore += score;
}

void GameRules::AddTimeBonus(float seconds, float pointsPerSecond)
{
    results().bonus += RoundToInt(std::max(0.0F, seconds) * pointsPerSecond);
}

} // namespace zintari
