/*
 * Handles the two top bar buttons: back leaves for the main menu, while statistics opens with the
 * daily test as the selected game.
 */
#include "gameflow/dailytest/DailyTestScreen.h"

#include "gameflow/catalogue/GamesManager.h"

namespace zintari {

void DailyTestScreen::GoBack()
{
    ReportClick("BackButton");
    LeaveTo(MAIN_MENU_VIEW);
}

void DailyTestScreen::HandleStatisticsButtonClicked()
{
    ReportClick("StatisticsButton");
    GamesManager& games = GamesManager::Instance();
    games.setSelectedGame(&games.dailyTestAsGame());
    Visit(GAME_STATISTICS_VIEW);
}

} // namespace zintari
