#pragma once

#include "gameflow/catalogue/GameModule.h"
#include "games/math/mathtiles/MathTilesManager.h"

namespace zintari {

/// What the shell knows of it.
inline const GameWithRules<MathTilesManager> MATH_TILES_GAME({.id = QLatin1String("MathTiles"),
                                                              .gametype = Gametype::MATH_TILES,
                                                              .category = GamesCategoryIDs::MATH});

} // namespace zintari
