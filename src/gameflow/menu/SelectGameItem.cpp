/*
 * Shows a practice game and, if its module can have a wait, keeps the waiting text and the lock in
 * step with GamesManager.
 */
#include "gameflow/menu/SelectGameItem.h"

#include "gameflow/catalogue/GamesManager.h"

namespace zintari {

void SelectGameItem::Show(const Game& game)
{
    GameButton::Show(game);
    if (!game.module().HasWait())
        return;
    _module = &game.module();
    _module->ForgetExpiredWait();
    ShowWait();
    Subscribe(&GamesManager::Instance(), &GamesManager::OnGameWaitChanged, &SelectGameItem::ShowWait);
}

void SelectGameItem::ShowWait()
{
    SetText(Find("TimerText"), _module->WaitText());
    const bool waiting = _module->IsWaiting();
    // Writes only when the lock has to flip.
    if (unlocked() == waiting)
        setUnlocked(!waiting);
}

} // namespace zintari
