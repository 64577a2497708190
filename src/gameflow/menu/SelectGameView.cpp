#include "gameflow/menu/SelectGameView.h"

#include "device/analytics/AnalyticsManager.h"
#include "framework/language/LanguageTextIDs.h"
#include "framework/views/ViewsManager.h"
#include "gameflow/catalogue/GamesManager.h"

namespace zintari {

void SelectGameView::Show()
{
    View::Show();
    GamesManager& games = GamesManager::Instance();
    games.setInDailyTest(false);

    _elements = ElementStages{FindAll({"TopBar/BackButton", "TopBar/HeaderText"})};
    for (const GamesCategory& category : games.gamesCategories()) {
        GamesCategoryItem* block = _gamesCategoryItems.Add(ResourcePaths::GAMES_CATEGORY_ITEM,
                                                           Find("CenterPanel/ScrollContentPanel"));
        block->Show(category, ResourcePaths::SELECT_GAME_ITEM);
        Subscribe(block, &GamesCategoryItem::OnItemClicked, &SelectGameView::HandleItemClicked);
        _elements.Add(block->elements());
    }
    ScrollToTop(Find("CenterPanel"));
    ShowElements();
    AnalyticsManager::Instance().TrackView("alle_spellen", "", "", "spellenlijst", "[index]");
}

void SelectGameView::Hide()
{
    View::Hide();
    _gamesCategoryItems.Clear();
}

void SelectGameView::GoBack()
{
    ReportClick("BackButton");
    LeaveTo(MAIN_MENU_VIEW);
}

void SelectGameView::HandleItemClicked(GameButton* button)
{
    if (!button->unlocked()) {
        ViewsManager::Instance().ShowMessagePopup(
            LanguageTextIDs::SELECT_GAME_ITEM_LOCKED_GROCERIES_POPUP_TITLE,
            LanguageTextIDs::SELECT_GAME_ITEM_LOCKED_GROCERIES_POPUP_MESSAGE);
        return;
    }
    ReportClick("SelectGameItem");
    GamesManager::Instance().setSelectedGame(button->game());
    LeaveTo(GAME_START_VIEW);
}

} // namespace zintari
