/*
 * Keeps the number of pages for each instruction set, taken from the modules of the games when the
 * command executes. That has to happen before a screen asks for a number, as the lookup throws for
 * an unknown set.
 */
#include "gameflow/instructions/GameInstructionsManager.h"

#include "engine/LookupError.h"
#include "gameflow/catalogue/GamesManager.h"

namespace zintari {

int GameInstructionsManager::GetScreenShotsAmountForGame(const QString& gameID) const
{
    if (!_screenShots.contains(gameID))
        throw LookupError("There are no instructions for " + gameID);
    return _screenShots.value(gameID);
}

void InitScreenShotItemCommand::Execute()
{
    GameInstructionsManager& instructions = GameInstructionsManager::Instance();
    for (const Game* game : GamesManager::Instance().allGames()) {
        for (const auto& [id, pages] : game->module().InstructionPages())
            instructions.RegisterScreenShotsAmount(id, pages);
    }
}

} // namespace zintari
