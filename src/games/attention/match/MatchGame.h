#pragma once

#include "gameflow/catalogue/GameModule.h"

namespace zintari {

/// What the shell knows of it; its rules start on first use.
inline const GameModule MATCH_GAME({.id = QLatin1String("Match"),
                                    .gametype = Gametype::MATCH,
                                    .category = GamesCategoryIDs::ATTENTION});

} // namespace zintari
