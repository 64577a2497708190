/*
 * Fills the list with statistics items and, on a click, stores the button's game in GamesManager
 * before visiting the view for its statistics.
 */
#include "online/statistics/SelectStatisticsView.h"

#include "gameflow/catalogue/GamesManager.h"

namespace zintari {

void SelectStatisticsView::Show()
{
    View::Show();
    ShowGames(ResourcePaths::STATISTICS_CATEGORY_ITEM, ResourcePaths::SELECT_STATISTICS_ITEM);
}

void SelectStatisticsView::HandleItemClicked(GameButton* button)
{
    ReportClick("SelectStatisticsItem");
    GamesManager::Instance().setSelectedStatisticsGame(button->game());
    Visit(GAME_STATISTICS_VIEW);
}

} // namespace zintari
