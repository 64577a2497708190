#include "gameflow/catalogue/InitGameCategoriesCommand.h"

#include "gameflow/catalogue/GamesManager.h"

namespace zintari {

void InitGameCategoriesCommand::Execute()
{
    constexpr bool NEW = true;
    GamesManager& games = GamesManager::Instance();

    // clang-format off
    games.AddGamesCategory({GamesCategoryIDs::MEMORY, {
        {GameIDs::GROCERIES, Gametype::GROCERIES},
        {GameIDs::MEMORY, Gametype::MEMORY},
        {GameIDs::TILE, Gametype::TILE},
        {GameIDs::PATHFINDER, Gametype::PATHFINDER, NEW},
    }});
    games.AddGamesCategory({GamesCategoryIDs::MATH, {
        {GameIDs::CORRECTION, Gametype::CORRECTION},
        {GameIDs::MATH_TILES, Gametype::MATH_TILES},
        {GameIDs::TILE_SUM, Gametype::TILE_SUM},
    }});
    games.AddGamesCategory({GamesCategoryIDs::ATTENTION, {
        {GameIDs::MATCH, Gametype::MATCH},
        {GameIDs::SEQUENCE, Gametype::SEQUENCE},
        {GameIDs::GROCERY_COUNTER, Gametype::GROCERY_COUNTER, NEW},
        {GameIDs::SORTING, Gametype::SORTING, NEW},
    }});
    games.AddGamesCategory({GamesCategoryIDs::LANGUAGE, {
        {GameIDs::LETTER_RAIN, Gametype::LETTER_RAIN},
        {GameIDs::ANAGRAMS, Gametype::ANAGRAMS},
        {GameIDs::WORD_SEARCHER, Gametype::WORD_SEARCHER, NEW},
    }});
    // clang-format on
}

} // namespace zintari
