#pragma once

#include "gameflow/catalogue/GameModule.h"

namespace zintari {

// The start-up steps that give the games what they read: the words of each word game in turn, then the
// pictures. Each runs the loaders of its kind of the catalogue's games, in the catalogue's order.

struct InitLetterRainWordsCommand
{
    static void Execute(const GameCatalogue& catalogue);
};

struct InitAnagramsWordsCommand
{
    static void Execute(const GameCatalogue& catalogue);
};

struct InitWordSearcherWordCommand
{
    static void Execute(const GameCatalogue& catalogue);
};

struct InitImagesCommand
{
    static void Execute(const GameCatalogue& catalogue);
};

} // namespace zintari
