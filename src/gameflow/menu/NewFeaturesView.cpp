/*
 * Presents the new games, one row each, and leads on to the main menu or to the instructions of a
 * clicked game. Show creates the rows with their click handlers, and Hide clears them again, so
 * nothing in a row outlasts a visit.
 */
#include "gameflow/menu/NewFeaturesView.h"

#include "gameflow/catalogue/GamesManager.h"

namespace zintari {

void NewFeaturesView::Show()
{
    View::Show();
    // Assigned anew at each Show, as adding to the old stages would keep the rows that Hide has
    // cleared.
    _elements = ElementStages{FindAll({"CenterPanel/HeaderPanel/HeaderText", "CenterPanel/MessageText",
                                       "BottomPanel/ContinueButton"}),
                              {Find("BottomPanel/ContinueButton/Text")}};
    for (const Game* game : GamesManager::Instance().newGames()) {
        GameButton* row = _newGameItems.Add(ResourcePaths::NEW_GAME_ITEM, Find("CenterPanel"));
        row->Show(*game);
        Subscribe(row, &Button::clicked, [this, game] { HandleItemClicked(game); });
        _elements.Add(row->elements());
    }
    ShowElements();
}

void NewFeaturesView::Hide()
{
    View::Hide();
    _newGameItems.Clear();
}

void NewFeaturesView::GoBack()
{
    ReportClick("BackButton");
    LeaveTo(MAIN_MENU_VIEW);
}

void NewFeaturesView::HandleContinueButtonClicked()
{
    ReportClick("ContinueButton");
    LeaveTo(MAIN_MENU_VIEW);
}

void NewFeaturesView::HandleItemClicked(const Game* game)
{
    ReportClick("SelectGameItem");
    GamesManager::Instance().setSelectedGame(game);
    Visit(GAME_INSTRUCTIONS_VIEW);
}

} // namespace zintari
