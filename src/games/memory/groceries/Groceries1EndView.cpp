/*
 * Fills the screen that follows the study of the groceries and handles its buttons. Whether the
 * game is part of the daily test decides the explanation and which buttons are shown. The button
 * handlers report the click first and then open the next view.
 */
#include "games/memory/groceries/Groceries1EndView.h"

#include "engine/Rounding.h"
#include "framework/language/LanguageManager.h"
#include "games/memory/groceries/GroceriesManager.h"

namespace zintari {

namespace {

QString Explanation(bool inDailyTest)
{
    if (inDailyTest)
        return LanguageText(LanguageTextIDs::GROCERIES_1_END_INSTRUCTIONS_DAILY_TEST);
    // The duration is in seconds and the text takes whole minutes.
    const int minutes = RoundToInt(GroceriesManager::MEMORIZATION_DURATION / 60);
    return LanguageText(LanguageTextIDs::GROCERIES_1_END_INSTRUCTIONS_PRACTICE, QString::number(minutes));
}

} // namespace

void Groceries1EndView::Init()
{
    View::Init();
    const QQuickItem* center = Find("CenterPanel");
    _elements =
        ElementStages{FindChildren(center, {"Badge", "HeaderText", "GameEndItem_Level"}),
                      FindChildren(center, {"GameEndItem_Level/LabelText", "ExplanationText"}),
                      FindChildren(center, {"GameEndItem_Level/ValuePanel/ValueText"}) + topBarButtons()};
    // The empty first stage lets the buttons come in with the labels, and their texts with the
    // value and the top bar buttons.
    for (QQuickItem* button : NamedChildren(Find("BottomPanel")))
        _elements.Add({{}, {button}, {FindChild(button, "Text")}});
}

void Groceries1EndView::Show()
{
    View::Show();
    const GamesManager& games = GamesManager::Instance();
    const bool inDailyTest = games.inDailyTest();
    SetText(Find("CenterPanel/HeaderText"), games.selectedGame()->title());
    SetText(Find("CenterPanel/ExplanationText"), Explanation(inDailyTest));
    ShowLevel(Find("CenterPanel/GameEndItem_Level"), games.GetSelectedGameDifficulty(), false);
    // The daily test offers one way on, back to the test; practice offers another game or the main
    // menu instead.
    Find("BottomPanel/DifferentGameButton")->setVisible(!inDailyTest);
    Find("BottomPanel/MainMenuButton")->setVisible(!inDailyTest);
    Find("BottomPanel/ContinueButton")->setVisible(inDailyTest);

    // Show also runs when the player comes back from a screen opened from the top bar, and by then
    // the completed game has been reported.
    if (!returnedFromTopBarVisit())
        ReportGameCompleted();
    ShowElements();
}

void Groceries1EndView::GoBack()
{
    LeaveFinishedGame();
}

void Groceries1EndView::HandleInstructionsButtonClicked()
{
    ReportClick("Button");
    Visit(GAME_INSTRUCTIONS_VIEW);
}

void Groceries1EndView::HandleMainMenuButtonClicked()
{
    ReportClick("MainMenuButton");
    LeaveTo(MAIN_MENU_VIEW);
}

void Groceries1EndView::HandleDifferentGameButtonClicked()
{
    ReportClick("DifferentGameButton");
    LeaveTo(SELECT_GAME_VIEW);
}

void Groceries1EndView::HandleContinueButtonClicked()
{
    ReportClick("ContinueButton");
    LeaveTo(DAILY_TEST_VIEW);
}

} // namespace zintari
