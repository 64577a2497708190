/*
 * Runs the home screen. Init finds the buttons, builds their stages and starts a check in each
 * frame; Show sets the locks for the current user. The buttons' unlocked state ties the parts
 * together: Show and UpdateCountDown write it, and the click handlers read it to choose between
 * leaving for the next screen and a popup that explains the lock. When the entrance is over, the
 * screen may ask for a rating.
 */
#include "gameflow/menu/MainMenuView.h"

#include "device/analytics/AnalyticsManager.h"
#include "device/notifications/NotificationManager.h"
#include "device/rating/RateAppPopup.h"
#include "engine/Engine.h"
#include "framework/Settings.h"
#include "framework/items/LogoItem.h"
#include "framework/items/MultiTargetButton.h"
#include "framework/language/LanguageTextIDs.h"
#include "framework/popups/PopupsManager.h"
#include "framework/resources/ResourcePaths.h"
#include "framework/views/ViewsManager.h"
#include "gameflow/catalogue/GamesManager.h"
#include "online/account/UserManager.h"
#include "online/statistics/StatisticsManager.h"
#include "platform/Platform.h"

namespace zintari {

using namespace LanguageTextIDs;

namespace {

// Set to 1 once the player confirms the prompt, or cancels it without wanting to see it again;
// that ends the prompting.
constexpr QLatin1String PROMPTED_FOR_RATE_APP_SAVE_ID{"PromptedForRateApp"};

} // namespace

void MainMenuView::Init()
{
    View::Init();
    _dailyTestButton = Find<MultiTargetButton>("CenterPanel/DailyTestButton");
    _statisticsButton = Find<MultiTargetButton>("CenterPanel/StatisticsButton");
    _friendsManagementButton = Find<MultiTargetButton>("CenterPanel/FriendsManagementButton");
    _timerText = _dailyTestButton->Find("TimerText");

    _elements = ElementStages{{Find("LogoItem")}, {_timerText}}.Finally({Find("TopBar/SettingsButton")});
    // Each named child of the panel is handled as a button with a text, a lock image and an icon,
    // so something else added there under a name would be looked through for those too.
    for (QQuickItem* button : NamedChildren(Find("CenterPanel"))) {
        _elements.Add(
            ElementStages{{button}, {FindChild(button, "Text"), FindChild(button, "LockImage")}}.Finally(
                {FindChild(button, "IconPanel/Icon")}));
    }
    // Availability depends on the clock, so it is polled instead of waiting for a signal.
    EachFrame(&MainMenuView::UpdateCountDown);
}

void MainMenuView::Show()
{
    View::Show();
    GamesManager& games = GamesManager::Instance();
    // Clears what the daily test screen has set. Otherwise the instructions would let a practice
    // game start only if it were the test's due step.
    games.setInDailyTest(false);

    const bool signedIn = UserManager::Instance().currentUser().has_value();
    // For a guest the text stays empty, as UpdateCountDown returns early; for a signed-in player
    // it fills in the countdown.
    SetText(_timerText, {});
    _dailyTestButton->setUnlocked(signedIn && games.dailyTestAvailable());
    _statisticsButton->setUnlocked(signedIn);
    _friendsManagementButton->setUnlocked(signedIn);
    if (signedIn)
        NotificationManager::Instance().ScheduleDailyNotifications(false);

    ShowElements();
    Find<LogoItem>("LogoItem")->Show(cameFrom(LOGIN_OPTIONS_VIEW) || cameFrom(PRIVACY_POLICY_VIEW));
    AnalyticsManager::Instance().TrackView("", "", "", "home", "[home]");
}

void MainMenuView::HandleElementsShown()
{
    View::HandleElementsShown();
    // Checked at each arrival, so the prompt comes back until an answer stores the flag or resets
    // the count.
    if (Prefs().GetInt(PROMPTED_FOR_RATE_APP_SAVE_ID) == 0 &&
        StatisticsManager::Instance().completedGamesAmount() >=
            StatisticsManager::RATE_APP_PROMPT_COMPLETED_GAMES_AMOUNT)
        PromptRateApp();
}

void MainMenuView::PromptRateApp()
{
    auto* prompt = PopupsManager::Instance().GetPopupInstance<RateAppPopup>(ResourcePaths::RATE_APP_POPUP);
    prompt->SetRateAppPopupContent();
    // Agreeing to be asked again puts the count back to 0, and the next prompt waits until the
    // full number of games has been completed once more.
    Subscribe(prompt, &RateAppPopup::OnCancelled, [prompt] {
        if (prompt->showAgain())
            StatisticsManager::Instance().setCompletedGamesAmount(0);
        else
            Prefs().SetInt(PROMPTED_FOR_RATE_APP_SAVE_ID, 1);
    });
    Subscribe(prompt, &RateAppPopup::OnConfirmed, [] {
        // Stored before the address is opened, since that can send the app to the background.
        Prefs().SetInt(PROMPTED_FOR_RATE_APP_SAVE_ID, 1);
        Platform::Current().shell->OpenUrl(Settings::APP_URL_ANDROID);
    });
    prompt->Open(false);
}

void MainMenuView::HandleSettingsButtonClicked()
{
    ReportClick("SettingsButton");
    LeaveTo(SETTINGS_VIEW);
}

void MainMenuView::HandleDailyTestButtonClicked()
{
    ReportClick("DailyTestButton");
    // A locked button has two causes: a signed-in player has to wait for the next test, while a
    // guest has to log in first.
    if (_dailyTestButton->unlocked())
        LeaveTo(DAILY_TEST_VIEW);
    else if (UserManager::Instance().currentUser())
        ViewsManager::Instance().ShowMessagePopup(DAILY_TEST_LOCKED_POPUP_TITLE,
                                                  DAILY_TEST_LOCKED_POPUP_MESSAGE);
    else
        PromptLogin(DAILY_TEST_NOT_FOR_GUESTS_POPUP_TITLE, DAILY_TEST_NOT_FOR_GUESTS_POPUP_MESSAGE);
}

void MainMenuView::HandlePracticeButtonClicked()
{
    ReportClick("PracticeButton");
    LeaveTo(SELECT_GAME_VIEW);
}

void MainMenuView::HandleStatisticsButtonClicked()
{
    ReportClick("StatisticsButton");
    if (_statisticsButton->unlocked())
        LeaveTo(SELECT_STATISTICS_VIEW);
    else
        PromptLogin(STATISTICS_NOT_FOR_GUESTS_POPUP_TITLE, STATISTICS_NOT_FOR_GUESTS_POPUP_MESSAGE);
}

void MainMenuView::HandleFriendsManagementButtonClicked()
{
    ReportClick("FriendsManagementButton");
    if (_friendsManagementButton->unlocked())
        LeaveTo(FRIENDS_VIEW);
    else
        PromptLogin(FRIENDS_MANAGEMENT_LOCKED_POPUP_TITLE, FRIENDS_MANAGEMENT_LOCKED_POPUP_MESSAGE);
}

// Also while the test is open: a clock set back to the day of the finished test, or before it,
// locks it again.
void MainMenuView::UpdateCountDown()
{
    // Without a user the button must stay as Show locked it, even if the test itself would be
    // available.
    if (!UserManager::Instance().currentUser())
        return;
    const GamesManager& games = GamesManager::Instance();
    const bool available = games.dailyTestAvailable();
    // When the wait is over, the text empties and the button unlocks in the same frame, without a
    // new Show.
    SetText(_timerText, available ? QString() : games.GetDailyTestCooldown());
    _dailyTestButton->setUnlocked(available);
}

} // namespace zintari
