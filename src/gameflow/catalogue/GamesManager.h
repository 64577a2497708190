#pragma once

#include "framework/Identifiers.h"
#include "framework/Singleton.h"
#include "gameflow/catalogue/Game.h"

#include <QDate>

#include <deque>

namespace zintari {

/// Owns the catalogue, the game that is selected, its results, and the state of the daily test.
class GamesManager final : public Singleton<GamesManager>
{
    Q_OBJECT

public:
    using GameList = QList<const Game*>;

    void AddGamesCategory(GamesCategory category);
    /// For each step of the daily test, the ids of the games it draws one from.
    void setDailyTestSteps(QList<QList<QLatin1String>> steps) { _dailyTestSteps = std::move(steps); }
    const std::deque<GamesCategory>& gamesCategories() const { return _gamesCategories; }
    const QHash<QString, const Game*>& gamesByID() const { return _gamesByID; }
    /// In the order of the catalogue.
    GameList allGames() const { return _allGames; }
    const GameList& newGames() const { return _newGames; }
    /// Empty for a game that no category lists.
    QString CategoryIdOf(const Game& game) const;

    const Game* selectedGame() const { return _selectedGame; }
    /// Selects it for the statistics as well.
    void setSelectedGame(const Game* game) { _selectedGame = _selectedStatisticsGame = game; }
    const Game* selectedStatisticsGame() const { return _selectedStatisticsGame; }
    void setSelectedStatisticsGame(const Game* game) { _selectedStatisticsGame = game; }
    /// The id that names the selected game's screen and instructions: for Groceries, with the due phase.
    QString SelectedPhaseId() const;
    /// The daily-test level inside the test, else the game's own.
    int GetSelectedGameDifficulty() const;
    /// Whether the selected game's instructions were ever followed to its start.
    bool hasPlayedCurrentGame() const;
    void setHasPlayedCurrentGame();
    GameResults& gameResults() { return _gameResults; }

    bool inDailyTest() const { return _inDailyTest; }
    void setInDailyTest(bool inDailyTest) { _inDailyTest = inDailyTest; }
    const Game& dailyTestAsGame() const { return _dailyTestAsGame; }
    const GameList& dailyTestGames() const { return _dailyTestGames; }
    /// The game of the step that is to be played next; null when there is none.
    const Game* dueDailyTestGame() const { return _dailyTestGames.value(_dailyTestProgress); }
    bool dailyTestStepsDone() const { return _dailyTestProgress >= _dailyTestGames.size(); }
    bool dailyTestAvailable() const;
    /// The first day from today on with a test still to be played: a later one after the clock went back.
    QDate nextDailyTestDay() const;
    /// The day of the current test, by which it is locked once done; null when there never was one.
    QDate dailyTestDate() const { return _savedDailyTestDate; }
    int dailyTestProgress() const { return _dailyTestProgress; }
    void setDailyTestProgress(int progress);
    int totalDailyTestScore() const { return _totalDailyTestScore; }
    void setTotalDailyTestScore(int score);

    void LoadSavedDailyTestData();
    /// Composes a new test when one is due.
    void PrepareDailyTest();
    /// The time until the next test as HH:MM:SS, or nothing.
    QString GetDailyTestCooldown() const;
    /// Keeps the date, so a test begun today stays locked until midnight.
    void ClearDailyTestGamesAndProgress();
    /// Lets every game drop what it keeps for the player who leaves, and when asked keep what a guest
    /// played.
    void TellGamesOfSignOut(bool keepGuestsPlay) const;
    /// Lets every game hand what a guest played to the player who has signed in.
    void TellGamesOfSignIn() const;

    /// Moves the daily-test level by the total of the finished test.
    void CheckForDailyTestDifficultyIncrease();
    bool dailyTestDifficultyIncreased() const { return _dailyTestDifficultyChange > 0; }
    bool dailyTestDifficultyDecreased() const { return _dailyTestDifficultyChange < 0; }
    /// The level at which the test is or was played, whatever the adaptation has made of it since.
    int playedDailyTestDifficulty() const;

signals:
    /// While a game waits for its next phase, every frame; see `GameModule::IsWaiting`.
    void OnGameWaitChanged();
    void OnGameWaitEnded();

private:
    void ComposeNewDailyTest();
    void TellGamesOfNewDailyTest() const;
    bool RestoreDailyTest();

    std::deque<GamesCategory> _gamesCategories;
    QHash<QString, const Game*> _gamesByID;
    GameList _allGames;
    GameList _newGames;
    const Game* _selectedGame = nullptr;
    const Game* _selectedStatisticsGame = nullptr;
    GameResults _gameResults;

    bool _inDailyTest = false;
    Game _dailyTestAsGame{GameIDs::DAILY_TEST, Gametype::DAILY_TEST};
    QList<QList<QLatin1String>> _dailyTestSteps;
    GameList _dailyTestGames;
    int _dailyTestProgress = 0;
    int _totalDailyTestScore = 0;
    int _dailyTestDifficultyChange = 0;
    /// The day on which the current test was composed; null when there never was one.
    QDate _savedDailyTestDate;
};

} // namespace zintari
