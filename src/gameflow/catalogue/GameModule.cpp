/*
 * Supplies the defaults for a game with one screen and one set of instruction pages, both found by
 * its id.
 */
#include "gameflow/catalogue/GameModule.h"

#include "framework/views/View.h"

namespace zintari {

namespace {

constexpr int USUAL_INSTRUCTION_PAGES = 2;

} // namespace

const GameModule& GameModule::Plain()
{
    // Built at the first call, then shared.
    static const GameModule plain({});
    return plain;
}

QStringList GameModule::Screens() const
{
    return {id() + View::GAME_VIEW_SUFFIX};
}

QList<std::pair<QString, int>> GameModule::InstructionPages() const
{
    return {{id(), USUAL_INSTRUCTION_PAGES}};
}

} // namespace zintari
