#include "gameflow/instructions/GameInstructionsManager.h"

#include "engine/LookupError.h"
#include "gameflow/catalogue/GamesManager.h"

namespace zintari {

namespace {

constexpr int USUAL_PAGES = 2;

} // namespace

int GameInstructionsManager::GetScreenShotsAmountForGame(const QString& gameID) const
{
    if (!_screenShots.contains(gameID))
        throw LookupError("There are no instructions for " + gameID);
    return _screenShots.value(gameID);
}

void InitScreenShotItemCommand::Execute()
{
    GameInstructionsManager& instructions = GameInstructionsManager::Instance();
    instructions.RegisterScreenShotsAmount("Groceries1", USUAL_PAGES);
    instructions.RegisterScreenShotsAmount("Groceries2", 3);
    instructions.RegisterScreenShotsAmount(GameIDs::LETTER_RAIN_ALT, USUAL_PAGES);
    for (const Game* game : GamesManager::Instance().gamesByID()) {
        if (game->id() != GameIDs::GROCERIES)
            instructions.RegisterScreenShotsAmount(game->id(), USUAL_PAGES);
    }
}

} // namespace zintari
