#pragma once

#include "engine/Node.h"
#include "gameflow/catalogue/GamesManager.h"

namespace zintari {

/// Tells an item with the properties `gameId` and `categoryId`, such as a GameBadge, which game it shows.
inline void ShowGameOn(QQuickItem* badge, const Game& game)
{
    SetProperty(badge, "gameId", game.id());
    SetProperty(badge, "categoryId", GamesManager::Instance().CategoryIdOf(game));
}

} // namespace zintari
