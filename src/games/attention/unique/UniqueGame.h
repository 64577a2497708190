#pragma once

#include "gameflow/catalogue/GameModule.h"
#include "games/attention/unique/UniqueManager.h"

namespace zintari {

/// What the shell knows of it.
inline const GameWithPictures<UniqueManager>
    UNIQUE_GAME({.id = QLatin1String("Unique"), .gametype = Gametype::UNIQUE}, ImageIDs::MISC_PREFIX);

} // namespace zintari
