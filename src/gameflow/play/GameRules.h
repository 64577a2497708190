#pragma once

#include "engine/Subscriptions.h"
#include "gameflow/catalogue/GamesManager.h"

#include <array>
#include <functional>

namespace zintari {

/// A game's values for the levels 1, 2 and 3.
template <class Level>
using LevelTable = std::array<Level, Game::MAX_DIFFICULTY>;

/// What the rules managers of all games share: counting questions, the timer, and the score.
class GameRules
{
public:
    static constexpr int DEFAULT_QUESTIONS_AMOUNT = 8;

    virtual ~GameRules() = default;

    int questionsAmount() const { return _questionsAmount; }
    /// The index of the current question, from 0.
    int questionsProgress() const { return _questionsProgress; }
    /// Whether the current question is the last.
    bool isCompleted() const { return _questionsProgress + 1 == _questionsAmount; }
    void AdvanceToNextQuestion() { ++_questionsProgress; }

    /// Starts the shared timer from zero.
    void RecordTime();
    /// Stops the timer; a right answer earns the time that was left, at the game's rate.
    void StopTime(bool correct);
    /// Scales base score and bonus by the level's multiplier, and submits their sum.
    virtual void SubmitResults();
    /// Stops listening to the timer, which other games use too.
    virtual void CleanupGame() { _timeOutSubscription.Clear(); }

protected:
    explicit GameRules(Gametype gametype) : _gametype(gametype) {}

    /// The row for the level at which the selected game is to be played.
    template <class Level>
    static const Level& SelectedLevel(const LevelTable<Level>& levels)
    {
        return levels.at(GamesManager::Instance().GetSelectedGameDifficulty() - 1);
    }

    /// Fresh results, the first question, and the timer stopped at zero. A `timeLimit` of 0 is none.
    /// `bonusTimeMultiplier` is the points that `StopTime` gives for each second left.
    void BeginGame(int questionsAmount, float timeLimit, float difficultyMultiplier,
                   float bonusTimeMultiplier = 0);
    /// Runs `handler` whenever the time limit passes, until `CleanupGame`.
    void WhenTimedOut(std::function<void()> handler);
    static GameResults& results() { return GamesManager::Instance().gameResults(); }
    static void AddCorrectAnswer(int score);
    /// Adds the rounded product; a negative time adds nothing.
    static void AddTimeBonus(float seconds, float pointsPerSecond);

private:
    Gametype _gametype;
    int _questionsAmount = 0;
    int _questionsProgress = 0;
    float _difficultyMultiplier = 1;
    float _bonusTimeMultiplier = 0;
    Subscriptions _timeOutSubscription;
};

} // namespace zintari
