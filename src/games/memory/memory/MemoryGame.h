#pragma once

#include "gameflow/catalogue/GameModule.h"
#include "games/memory/memory/MemoryManager.h"

namespace zintari {

/// What the shell knows of it.
inline const GameWithPictures<MemoryManager> MEMORY_GAME({.id = QLatin1String("Memory"),
                                                          .gametype = Gametype::MEMORY,
                                                          .category = GamesCategoryIDs::MEMORY},
                                                         ImageIDs::MISC_PREFIX);

} // namespace zintari
