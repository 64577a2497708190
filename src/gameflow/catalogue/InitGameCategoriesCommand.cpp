/*
 * Sorts the modules into the manager's categories, keeping catalogue order within each. A game
 * whose category is not in the list is not registered, so the daily test cannot find it either.
 */
#include "gameflow/catalogue/InitGameCategoriesCommand.h"

#include "gameflow/catalogue/GamesManager.h"

namespace zintari {

void InitGameCategoriesCommand::Execute(const GameCatalogue& catalogue)
{
    GamesManager& games = GamesManager::Instance();
    for (const QLatin1String category : catalogue.categories) {
        QList<Game> listed;
        for (const GameModule* game : catalogue.games) {
            if (game->description().category == category)
                listed.append(Game(*game));
        }
        games.AddGamesCategory({category, listed});
    }
    games.setDailyTestSteps(catalogue.dailyTestSteps);
}

} // namespace zintari
