#pragma once

#include "support/harness/Harness.h"

namespace zintari {

/// Watches a running app for what must never happen, whatever the player does.
class Watchdog
{
public:
    explicit Watchdog(Harness& app) : _app(app) { Attach(); }

    /// Call this after each restart of the app.
    void Attach();
    /// Call this after every frame and every input. Throws HarnessError on a fault.
    void Check();

    /// How often each screen was shown, and each game finished.
    const QMap<QString, int>& showings() const { return _showings; }
    int finishedGames() const { return _finishedGames; }

private:
    void CheckLock();
    void CheckSubmissions();
    void CheckDailyTest();

    Harness& _app;
    QMap<QString, int> _showings;
    QString _lastGameScreen;
    double _lastUnlocked = 0;
    int _finishedGames = 0;
    int _completedGamesAmount = 0;
    int _submissionsOfThisGame = 0;
    int _dailyTestProgress = 0;
};

} // namespace zintari
