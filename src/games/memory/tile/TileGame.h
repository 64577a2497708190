#pragma once

#include "gameflow/catalogue/GameModule.h"

namespace zintari {

/// What the shell knows of it; its rules start on first use.
inline const GameModule TILE_GAME({.id = QLatin1String("Tile"),
                                   .gametype = Gametype::TILE,
                                   .category = GamesCategoryIDs::MEMORY});

} // namespace zintari
