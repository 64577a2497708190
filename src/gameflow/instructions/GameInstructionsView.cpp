/*
 * Leads the player through the instructions of the selected game. Show takes the set's id and page
 * count and starts at page 1; the id and the page number together then name the picture and the
 * text to load. TurnPage swaps one page for the next while input is disabled, and UpdateButtons
 * decides what the current page offers. Turning a page and leaving both reach for the current
 * picture, so Show must have run before either.
 */
#include "gameflow/instructions/GameInstructionsView.h"

#include "framework/Settings.h"
#include "framework/items/Button.h"
#include "framework/language/LanguageManager.h"
#include "framework/views/ViewsManager.h"
#include "gameflow/catalogue/GamesManager.h"
#include "gameflow/instructions/GameInstructionsManager.h"

namespace zintari {

namespace {

constexpr QLatin1String PREV_BUTTON{"BottomPanel/PrevButton"};
constexpr QLatin1String NEXT_BUTTON{"BottomPanel/NextButton"};
constexpr QLatin1String START_BUTTON{"BottomPanel/StartButton"};
constexpr QLatin1String NEW_FEATURES_BUTTON{"BottomPanel/NewFeaturesButton"};

QString BackView()
{
    return ViewsManager::Instance().GetBackViewForView(View::GAME_INSTRUCTIONS_VIEW);
}

} // namespace

void GameInstructionsView::Init()
{
    View::Init();
    _explanationText = Find("CenterPanel/ExplanationText");
    // The picture is missing here because it is created anew for each page and comes and goes
    // through its own Show and Hide.
    _elements = ElementStages{
        FindAll({"TopBar/HeaderText", "TopBar/BackButton", "CenterPanel/ExplanationText",
                 "BottomPanel/PageDots", PREV_BUTTON, NEXT_BUTTON, START_BUTTON, NEW_FEATURES_BUTTON})};
}

void GameInstructionsView::Show()
{
    View::Show();
    _currentGameId = GamesManager::Instance().SelectedPhaseId();
    _screenShotsAmountForGame =
        GameInstructionsManager::Instance().GetScreenShotsAmountForGame(_currentGameId);
    _screenShotIndex = 1;
    UpdateButtons();
    // A wait can end while the screen is open; the start button then becomes usable without a page
    // turn.
    Subscribe(&GamesManager::Instance(), &GamesManager::OnGameWaitEnded,
              &GameInstructionsView::UpdateButtons);
    ShowElements();
    ShowCurrentInstructions();
}

void GameInstructionsView::Hide()
{
    View::Hide();
    _currentScreenshot.Clear();
}

void GameInstructionsView::GoBack()
{
    ReportClick("BackButton");
    LeaveTo(BackView());
}

void GameInstructionsView::HandleOnPrevButtonClicked()
{
    ReportClick("PrevButton");
    TurnPage(-1);
}

void GameInstructionsView::HandleOnNextButtonClicked()
{
    ReportClick("NextButton");
    TurnPage(+1);
}

void GameInstructionsView::HandleOnStartButtonClicked()
{
    ReportClick("StartButton");
    GamesManager::Instance().setHasPlayedCurrentGame();
    LeaveTo(COUNTDOWN_VIEW);
}

void GameInstructionsView::HandleNewFeaturesButtonClicked()
{
    ReportClick("NewFeaturesButton");
    LeaveTo(NEW_FEATURES_VIEW);
}

void GameInstructionsView::HideElements(Action next)
{
    // The stages do not know the picture, so it is sent away separately. It stays in the list
    // until Hide clears it.
    _currentScreenshot.first()->Hide();
    View::HideElements(std::move(next));
}

void GameInstructionsView::TurnPage(int step)
{
    // Input stays locked for two durations, one for the old page to go and one for the new page to
    // come in. A click in between would move the index on before the first page was loaded.
    ViewsManager::Instance().DisableInteraction();
    _screenShotIndex += step;
    _currentScreenshot.first()->Hide();
    HideElement(_explanationText);
    After(Settings::elementsAnimationDuration(), &GameInstructionsView::ShowCurrentInstructions);
    After(2 * Settings::elementsAnimationDuration(), [] { ViewsManager::Instance().EnableInteraction(); });
    UpdateButtons();
}

void GameInstructionsView::UpdateButtons()
{
    // Opened from the new features, a set offers the way back there from page 2 on, in place of
    // the next and start buttons. A set with a single page still gets the start button.
    const bool backToNewFeatures = _screenShotIndex > 1 && BackView() == NEW_FEATURES_VIEW;
    const bool onLastPage = _screenShotIndex == _screenShotsAmountForGame;
    // Being inert on page 1, this button keeps the index from dropping below 1; hiding the next
    // button on the last page bounds it at the other end.
    Find<Button>(PREV_BUTTON)->setInteractable(_screenShotIndex > 1);
    Find(NEXT_BUTTON)->setVisible(!backToNewFeatures && !onLastPage);
    Find(START_BUTTON)->setVisible(!backToNewFeatures && onLastPage);
    Find<Button>(START_BUTTON)->setInteractable(MayStart());
    Find(NEW_FEATURES_BUTTON)->setVisible(backToNewFeatures);
    // Assigning the members in C++ does not notify QML, so bindings to the two page properties
    // depend on this signal.
    emit pageChanged();
}

void GameInstructionsView::ShowCurrentInstructions()
{
    // For a set with the id "abc", page 2 becomes "abc2", which follows both the picture's prefix
    // and the text's. A new page therefore needs both under that name.
    const QString page = _currentGameId + QString::number(_screenShotIndex);
    _currentScreenshot.Clear();
    ScreenShotItem* picture = _currentScreenshot.Add(ResourcePaths::GAME_INSTRUCTIONS_PATH_PREFIX +
                                                         QStringLiteral("GameInstructions") + page,
                                                     Find("CenterPanel/ScreenshotPanel"));
    SetText(_explanationText, LanguageText(LanguageTextIDs::GAME_INSTRUCTIONS_TEXT_PREFIX + page));
    picture->Show();
    picture->StartAnimation();
    ShowElement(_explanationText);
}

// In the daily test any game that is played counts as the next step, so only that step may start.
// The daily test keeps its own shopping list, which a practice list that waits does not hold up.
bool GameInstructionsView::MayStart()
{
    const GamesManager& games = GamesManager::Instance();
    if (games.inDailyTest())
        return games.dueDailyTestGame() == games.selectedGame();
    return !games.selectedGame()->module().IsWaiting();
}

} // namespace zintari
