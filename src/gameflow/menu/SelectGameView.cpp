/*
 * Fills the practice list and handles a tap on a game: a locked one only brings up a message, an
 * unlocked one becomes the selected game and leads to the start screen.
 */
#include "gameflow/menu/SelectGameView.h"

#include "device/analytics/AnalyticsManager.h"
#include "framework/language/LanguageTextIDs.h"
#include "framework/views/ViewsManager.h"
#include "gameflow/catalogue/GamesManager.h"

namespace zintari {

void SelectGameView::Show()
{
    View::Show();
    ShowGames(ResourcePaths::GAMES_CATEGORY_ITEM, ResourcePaths::SELECT_GAME_ITEM);
    AnalyticsManager::Instance().TrackView("alle_spellen", "", "", "spellenlijst", "[index]");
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
    // Has to precede leaving, because the start screen reads the selected game when shown.
    GamesManager::Instance().setSelectedGame(button->game());
    LeaveTo(GAME_START_VIEW);
}

} // namespace zintari
