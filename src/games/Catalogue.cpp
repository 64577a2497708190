#include "games/Catalogue.h"

#include "games/attention/grocerycounter/GroceryCounterGame.h"
#include "games/attention/match/MatchGame.h"
#include "games/attention/sequence/SequenceGame.h"
#include "games/attention/sorting/SortingGame.h"
#include "games/attention/unique/UniqueGame.h"
#include "games/language/anagrams/AnagramsGame.h"
#include "games/language/letterrain/LetterRainGame.h"
#include "games/language/wordsearcher/WordSearcherGame.h"
#include "games/math/correction/CorrectionGame.h"
#include "games/math/mathtiles/MathTilesGame.h"
#include "games/math/tilesum/TileSumGame.h"
#include "games/memory/groceries/GroceriesGame.h"
#include "games/memory/memory/MemoryGame.h"
#include "games/memory/pathfinder/PathFinderGame.h"
#include "games/memory/tile/TileGame.h"

namespace zintari {

const GameCatalogue& Catalogue()
{
    // The rules start in this order. Within a category the menu follows it too; Tile and Match start
    // their rules on first use, so their places serve only the menu.
    static const GameCatalogue catalogue{
        .games{
            &GROCERIES_GAME,
            &MEMORY_GAME,
            &TILE_GAME,
            &CORRECTION_GAME,
            &UNIQUE_GAME,
            &LETTER_RAIN_GAME,
            &MATCH_GAME,
            &SEQUENCE_GAME,
            &MATH_TILES_GAME,
            &ANAGRAMS_GAME,
            &TILE_SUM_GAME,
            &GROCERY_COUNTER_GAME,
            &WORD_SEARCHER_GAME,
            &SORTING_GAME,
            &PATHFINDER_GAME,
        },
        .categories{GamesCategoryIDs::MEMORY, GamesCategoryIDs::MATH, GamesCategoryIDs::ATTENTION,
                    GamesCategoryIDs::LANGUAGE},
        // The daily test studies a list, plays two games beside Memory while the list waits, and
        // recalls it. The order within a step is that of its draw.
        .dailyTestSteps{
            {GROCERIES_GAME.id()},
            {CORRECTION_GAME.id(), MATH_TILES_GAME.id(), TILE_SUM_GAME.id(), LETTER_RAIN_GAME.id(),
             ANAGRAMS_GAME.id(), WORD_SEARCHER_GAME.id()},
            {MEMORY_GAME.id()},
            {SEQUENCE_GAME.id(), MATCH_GAME.id(), TILE_GAME.id(), GROCERY_COUNTER_GAME.id(),
             SORTING_GAME.id(), PATHFINDER_GAME.id()},
            {GROCERIES_GAME.id()},
        },
    };
    return catalogue;
}

} // namespace zintari
