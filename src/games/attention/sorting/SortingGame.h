#pragma once

#include "gameflow/catalogue/GameModule.h"
#include "games/attention/sorting/SortingManager.h"

namespace zintari {

/// What the shell knows of it.
inline const GameWithRules<SortingManager> SORTING_GAME({.id = QLatin1String("Sorting"),
                                                         .gametype = Gametype::SORTING,
                                                         .category = GamesCategoryIDs::ATTENTION,
                                                         .isNew = true});

} // namespace zintari
