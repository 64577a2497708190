#pragma once

#include "gameflow/catalogue/GameModule.h"
#include "games/attention/sequence/SequenceManager.h"

namespace zintari {

/// What the shell knows of it.
inline const GameWithRules<SequenceManager> SEQUENCE_GAME({.id = QLatin1String("Sequence"),
                                                           .gametype = Gametype::SEQUENCE,
                                                           .category = GamesCategoryIDs::ATTENTION});

} // namespace zintari
