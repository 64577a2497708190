#pragma once

#include "games/language/anagrams/AnagramsManager.h"
#include "games/language/words/WordGame.h"

namespace zintari {

/// What the shell knows of it.
inline const GameWithWords<AnagramsManager> ANAGRAMS_GAME({.id = QLatin1String("Anagrams"),
                                                           .gametype = Gametype::ANAGRAMS,
                                                           .category = GamesCategoryIDs::LANGUAGE},
                                                          {5, 7, 9});

} // namespace zintari
