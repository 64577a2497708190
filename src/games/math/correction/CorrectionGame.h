#pragma once

#include "gameflow/catalogue/GameModule.h"
#include "games/math/correction/CorrectionManager.h"

namespace zintari {

/// What the shell knows of it.
inline const GameWithRules<CorrectionManager> CORRECTION_GAME({.id = QLatin1String("Correction"),
                                                               .gametype = Gametype::CORRECTION,
                                                               .category = GamesCategoryIDs::MATH});

} // namespace zintari
