/*
 * Finds a word game in the catalogue by its module's id and runs its word loader, or runs the
 * picture loader of every game in the list. Only games in the catalogue passed in are reached, so
 * a word game absent from it is skipped without an error.
 */
#include "games/InitGameDataCommands.h"

#include "games/language/anagrams/AnagramsGame.h"
#include "games/language/letterrain/LetterRainGame.h"
#include "games/language/wordsearcher/WordSearcherGame.h"

namespace zintari {

namespace {

void LoadWordsOf(const GameCatalogue& catalogue, QLatin1String gameId)
{
    for (const GameModule* game : catalogue.games) {
        if (game->id() == gameId)
            game->LoadWords();
    }
}

} // namespace

void InitLetterRainWordsCommand::Execute(const GameCatalogue& catalogue)
{
    LoadWordsOf(catalogue, LETTER_RAIN_GAME.id());
}

void InitAnagramsWordsCommand::Execute(const GameCatalogue& catalogue)
{
    LoadWordsOf(catalogue, ANAGRAMS_GAME.id());
}

void InitWordSearcherWordCommand::Execute(const GameCatalogue& catalogue)
{
    LoadWordsOf(catalogue, WORD_SEARCHER_GAME.id());
}

void InitImagesCommand::Execute(const GameCatalogue& catalogue)
{
    for (const GameModule* game : catalogue.games)
        game->LoadPictures();
}

} // namespace zintari
