#pragma once

#include "gameflow/catalogue/GameModule.h"
#include "games/memory/pathfinder/PathFinderManager.h"

namespace zintari {

/// What the shell knows of it.
inline const GameWithRules<PathFinderManager> PATHFINDER_GAME({.id = QLatin1String("PathFinder"),
                                                               .gametype = Gametype::PATHFINDER,
                                                               .category = GamesCategoryIDs::MEMORY,
                                                               .isNew = true});

} // namespace zintari
