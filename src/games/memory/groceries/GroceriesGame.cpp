/*
 * Answers the shell's questions about the groceries game and passes its events on. The object
 * keeps nothing itself: the stored list belongs to GroceriesManager and the wait between the
 * phases to GroceriesTimer. Events such as an accepted score or a sign-out decide when a stored
 * list is dropped.
 */
#include "games/memory/groceries/GroceriesGame.h"

#include "gameflow/catalogue/GamesManager.h"
#include "games/memory/groceries/GroceriesTimer.h"

namespace zintari {

QStringList GroceriesGame::Screens() const
{
    return {"Groceries1View", "Groceries1EndView", "Groceries2View"};
}

QList<std::pair<QString, int>> GroceriesGame::InstructionPages() const
{
    return {{"Groceries1", 2}, {"Groceries2", 3}};
}

void GroceriesGame::InitTimers() const
{
    GroceriesTimer& timer = GroceriesTimer::Instance();
    timer.Init();
    GamesManager* games = &GamesManager::Instance();
    // The games manager hears of the wait through these two connections, so it needs no knowledge
    // of this timer.
    QObject::connect(&timer, &GroceriesTimer::OnTimerTimeChanged, games, &GamesManager::OnGameWaitChanged);
    QObject::connect(&timer, &GroceriesTimer::OnTimerTimedOut, games, &GamesManager::OnGameWaitEnded);
}

QString GroceriesGame::DuePhase() const
{
    return GroceriesManager::Instance().DuePhase();
}

int GroceriesGame::FixedDifficulty() const
{
    GroceriesManager& groceries = GroceriesManager::Instance();
    // A stored list fixes the level, since its length belongs to one level: six groceries give 2.
    // With 0 no level is fixed.
    return groceries.HasScheduledGame() ? groceries.ScheduledDifficulty() : 0;
}

bool GroceriesGame::IsWaiting() const
{
    return GroceriesTimer::Instance().isRunning();
}

QString GroceriesGame::WaitText() const
{
    return GroceriesTimer::Instance().remainingTimeText();
}

void GroceriesGame::ForgetExpiredWait() const
{
    GroceriesManager::Instance().ClearExpiredScheduledPracticeGame();
}

double GroceriesGame::SecondsUntilReminder() const
{
    // A stopped timer keeps its time, but there is no wait left to remind of.
    const GroceriesTimer& timer = GroceriesTimer::Instance();
    return timer.isRunning() ? timer.remainingTime() : 0;
}

void GroceriesGame::HandleScoreAccepted() const
{
    // Once the score is accepted the list has served its purpose. Which of the two lists goes
    // depends on whether the daily test is on at this moment.
    GroceriesManager::Instance().ClearScheduledGame();
}

void GroceriesGame::HandleDailyTestReplaced() const
{
    GroceriesManager::Instance().ClearScheduledDailyTestGame();
}

// A list studied for practice is the player's own; the daily test's goes with the test.
void GroceriesGame::HandleSignOut(bool keepGuestsPlay) const
{
    GroceriesManager& rules = GroceriesManager::Instance();
    // The list survives only if guest play is kept and the list is a guest's. A signed-in player's
    // list is cleared in either case.
    if (!keepGuestsPlay || !rules.PracticeListIsGuests())
        rules.ClearScheduledPracticeGame();
}

void GroceriesGame::HandleSignIn() const
{
    // From here on the list counts as the player's, so the next sign-out clears it even if guest
    // play is kept.
    GroceriesManager::Instance().GivePracticeListToPlayer();
}

} // namespace zintari
