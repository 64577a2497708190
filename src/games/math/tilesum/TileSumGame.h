#pragma once

#include "gameflow/catalogue/GameModule.h"
#include "games/math/tilesum/TileSumManager.h"

namespace zintari {

/// What the shell knows of it.
inline const GameWithRules<TileSumManager> TILE_SUM_GAME({.id = QLatin1String("TileSum"),
                                                          .gametype = Gametype::TILE_SUM,
                                                          .category = GamesCategoryIDs::MATH});

} // namespace zintari
