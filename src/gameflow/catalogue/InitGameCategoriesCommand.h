#pragma once

#include <QtGlobal>

namespace zintari {

/// Registers the catalogue: the categories and their games, in the order in which they are listed.
struct InitGameCategoriesCommand
{
    static void Execute();
};

} // namespace zintari
