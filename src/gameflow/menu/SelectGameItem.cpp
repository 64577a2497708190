#include "gameflow/menu/SelectGameItem.h"

#include "games/memory/groceries/GroceriesManager.h"
#include "games/memory/groceries/GroceriesTimer.h"

namespace zintari {

void SelectGameItem::Show(const Game& game)
{
    GameButton::Show(game);
    if (game.id() != GameIDs::GROCERIES)
        return;
    GroceriesManager::Instance().ClearExpiredScheduledPracticeGame();
    ShowWait();
    Subscribe(&GroceriesTimer::Instance(), &GroceriesTimer::OnTimerTimeChanged, &SelectGameItem::ShowWait);
}

void SelectGameItem::ShowWait()
{
    const GroceriesTimer& timer = GroceriesTimer::Instance();
    SetText(Find("TimerText"), timer.remainingTimeText());
    if (unlocked() == timer.isRunning())
        setUnlocked(!timer.isRunning());
}

} // namespace zintari
