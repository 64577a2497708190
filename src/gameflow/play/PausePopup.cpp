/*
 * Sets the scheduler's time scale to 0 when opening is complete and back to 1 when closing is, and
 * pauses the music as opening starts. The close button and GiveWayToTheEnd resume the music, while
 * the other buttons show another view and then close the popup.
 */
#include "gameflow/play/PausePopup.h"

#include "device/analytics/AnalyticsManager.h"
#include "engine/Engine.h"
#include "framework/audio/AudioManager.h"
#include "framework/views/ViewsManager.h"

namespace zintari {

void PausePopup::HandleMainMenuButtonClicked()
{
    ReportClick("MainMenuButton");
    LeaveGameFor(View::MAIN_MENU_VIEW);
}

void PausePopup::HandleInstructionsButtonClicked()
{
    ReportClick("InstructionsButton");
    ViewsManager& views = ViewsManager::Instance();
    // Makes Back from the instructions return to the game's view, which is still the current one
    // here.
    views.SetBackViewForView(View::GAME_INSTRUCTIONS_VIEW, views.currentView()->objectName());
    LeaveGameFor(View::GAME_INSTRUCTIONS_VIEW);
}

void PausePopup::HandleDifferentGameButtonClicked()
{
    ReportClick("DifferentGameButton");
    AnalyticsManager::Instance().TrackClick("ander_spel", "", "", "ander_spel");
    LeaveGameFor(View::SELECT_GAME_VIEW);
}

void PausePopup::HandleCloseButtonClicked()
{
    ReportClick("CloseButton");
    AudioManager::Instance().UnPauseMusic();
    Close();
}

void PausePopup::GiveWayToTheEnd()
{
    AudioManager::Instance().UnPauseMusic();
    Close();
}

void PausePopup::StartOpenAnimation()
{
    Popup::StartOpenAnimation();
    AudioManager::Instance().PauseMusic();
}

// The game runs on while the popup opens, and stands still once it is open.
void PausePopup::HandleOpenAnimationCompleted()
{
    Engine::Current().scheduler().setTimeScale(0);
    Popup::HandleOpenAnimationCompleted();
}

void PausePopup::HandleCloseAnimationCompleted()
{
    // Needed after leaving the game too: the scale belongs to the engine's scheduler, and 0 would
    // hold up whatever runs on it next.
    Engine::Current().scheduler().setTimeScale(1);
    Popup::HandleCloseAnimationCompleted();
}

void PausePopup::LeaveGameFor(const QString& viewName)
{
    ViewsManager::Instance().ShowView(viewName);
    Close();
}

} // namespace zintari
