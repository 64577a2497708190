/*
 * Keeps the score and the question count of a running game: BeginGame resets them and sets up the
 * timer, RecordTime and StopTime enclose an answer, and SubmitResults closes the game. The results
 * live in GamesManager, where the end screen reads them.
 */
#include "gameflow/play/GameRules.h"

#include "engine/Rounding.h"
#include "framework/timer/Timer.h"
#include "online/statistics/StatisticsManager.h"

namespace zintari {

void GameRules::RecordTime()
{
    Timer::Instance().StartTimer(true);
}

void GameRules::StopTime(bool correct)
{
    Timer::Instance().StopTimer();
    if (correct)
        AddTimeBonus(Timer::Instance().remainingTime(), _bonusTimeMultiplier);
}

void GameRules::SubmitResults()
{
    // Overwrites both parts in place, so a second call would scale them again. With a multiplier
    // of 1.2, a base score of 50 becomes 60 and a bonus of 10 becomes 12.
    for (int* score : {&results().baseScore, &results().bonus})
        *score = RoundToInt(_difficultyMultiplier * static_cast<float>(*score));
    StatisticsManager::Instance().SubmitScore(_gametype, results().totalScore());
}

void GameRules::BeginGame(int questionsAmount, float timeLimit, float difficultyMultiplier,
                          float bonusTimeMultiplier)
{
    _questionsAmount = questionsAmount;
    _questionsProgress = 0;
    _difficultyMultiplier = difficultyMultiplier;
    _bonusTimeMultiplier = bonusTimeMultiplier;
    results() = GameResults{questionsAmount};
    Timer::Instance().SetTimerProperties(timeLimit, true);
}

void GameRules::WhenTimedOut(std::function<void()> handler)
{
    const Timer* timer = &Timer::Instance();
    // Drops the earlier handler first, so that one time-out does not run two.
    _timeOutSubscription.Clear();
    _timeOutSubscription.Add(QObject::connect(timer, &Timer::OnTimerTimedOut, timer, std::move(handler)));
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
