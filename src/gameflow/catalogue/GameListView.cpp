/*
 * Builds the category blocks at each showing and clears them on hiding, gathering on the way the
 * stages in which the elements come in.
 */
#include "gameflow/catalogue/GameListView.h"

#include "gameflow/catalogue/GamesManager.h"

namespace zintari {

void GameListView::ShowGames(const QString& categoryPath, const QString& buttonPath)
{
    GamesManager& games = GamesManager::Instance();
    // The level in force is now the selected game's own, no longer the daily test's.
    games.setInDailyTest(false);

    _elements = ElementStages{FindAll({"TopBar/BackButton", "TopBar/HeaderText"})};
    for (const GamesCategory& category : games.gamesCategories()) {
        GamesCategoryItem* block =
            _gamesCategoryItems.Add(categoryPath, Find("CenterPanel/ScrollContentPanel"));
        // Must come before elements() below, which covers only the buttons made here.
        block->Show(category, buttonPath);
        Subscribe(block, &GamesCategoryItem::OnItemClicked, &GameListView::HandleItemClicked);
        _elements.Add(block->elements());
    }
    ScrollToTop(Find("CenterPanel"));
    ShowElements();
}

void GameListView::Hide()
{
    View::Hide();
    _gamesCategoryItems.Clear();
}

void GameListView::GoBack()
{
    ReportClick("BackButton");
    LeaveTo(MAIN_MENU_VIEW);
}

} // namespace zintari
