#pragma once

#include "games/language/words/WordGame.h"
#include "games/language/wordsearcher/WordSearcherManager.h"

namespace zintari {

/// What the shell knows of it. It shares its words with Anagrams.
inline const GameWithWords<WordSearcherManager> WORD_SEARCHER_GAME({.id = QLatin1String("WordSearcher"),
                                                                    .gametype = Gametype::WORD_SEARCHER,
                                                                    .category = GamesCategoryIDs::LANGUAGE,
                                                                    .isNew = true},
                                                                   {5, 7, 9});

} // namespace zintari
