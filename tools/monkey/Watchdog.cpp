/*
 * Compares the state of the app with what it was at the previous check and throws at the first
 * fault. Attach records the starting values and listens for shown views, which tells the checks
 * what game screen came last. Check then looks for a lock that lasts, a game submitted twice and a
 * daily test that skips a step.
 */
#include "Watchdog.h"

#include "framework/views/ViewsManager.h"
#include "gameflow/catalogue/GamesManager.h"
#include "gameflow/play/GameView.h"
#include "online/statistics/StatisticsManager.h"

namespace zintari {

namespace {

constexpr double MAX_LOCKED_SECONDS = 30;

QString ScreenOfDailyTestStep(int step)
{
    const QString id = GamesManager::Instance().dailyTestGames().at(step)->id();
    // Groceries has two screens: step 0 is played on the first and any other step on the second.
    const QString phase = id != QLatin1String("Groceries") ? "" : step == 0 ? "1" : "2";
    return id + phase + View::GAME_VIEW_SUFFIX;
}

} // namespace

void Watchdog::Attach()
{
    _lastUnlocked = _app.time();
    _completedGamesAmount = StatisticsManager::Instance().completedGamesAmount();
    _dailyTestProgress = GamesManager::Instance().dailyTestProgress();
    QObject::connect(&ViewsManager::Instance(), &ViewsManager::OnViewShown, [this](View* view) {
        ++_showings[view->objectName()];
        if (qobject_cast<GameView*>(view)) {
            _lastGameScreen = view->objectName();
            _submissionsOfThisGame = 0;
        }
    });
}

void Watchdog::Check()
{
    CheckLock();
    CheckSubmissions();
    CheckDailyTest();
}

void Watchdog::CheckLock()
{
    // Each unlocked check starts the count again, so only an unbroken lock of over 30 seconds is a
    // fault.
    if (!_app.locked())
        _lastUnlocked = _app.time();
    if (_app.time() - _lastUnlocked > MAX_LOCKED_SECONDS)
        throw HarnessError("Input stays locked");
}

void Watchdog::CheckSubmissions()
{
    const int amount = StatisticsManager::Instance().completedGamesAmount();
    // From 4 to 5 is one submission. A count that drops, say from 5 to 0, gives none instead of
    // -5.
    const int submissions = std::max(0, amount - std::exchange(_completedGamesAmount, amount));
    _finishedGames += submissions;
    _submissionsOfThisGame += submissions;
    if (_submissionsOfThisGame > 1)
        throw HarnessError(_lastGameScreen + " submitted twice");
}

void Watchdog::CheckDailyTest()
{
    const int progress = GamesManager::Instance().dailyTestProgress();
    const int before = std::exchange(_dailyTestProgress, progress);
    // Falling back to 0 is allowed. Otherwise progress goes up by one, on the screen of the step
    // just done: from 2 to 3 on that of step 2.
    if (progress == before || progress == 0)
        return;
    if (progress != before + 1 || _lastGameScreen != ScreenOfDailyTestStep(before))
        throw HarnessError(QStringLiteral("The daily test went from %1 to %2 steps on %3")
                               .arg(before)
                               .arg(progress)
                               .arg(_lastGameScreen));
    if (GamesManager::Instance().dailyTestStepsDone())
        ++_showings["(daily tests finished)"];
}

} // namespace zintari
