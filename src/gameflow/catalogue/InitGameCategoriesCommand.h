#pragma once

#include "gameflow/catalogue/GameModule.h"

namespace zintari {

/// Registers the catalogue: the categories and their games, in the order in which they are listed, and
/// the daily test's steps.
struct InitGameCategoriesCommand
{
    static void Execute(const GameCatalogue& catalogue);
};

} // namespace zintari
