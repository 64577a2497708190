/*
 * Shows the settings menu and leads from its buttons to other views, the store address or the
 * logout. `Show` reads the sign-in state and the sound setting anew each time, so that the profile
 * lock, the login offer and the sound switch fit the current player. The profile button's handler
 * then goes by the lock that `Show` set, while the logout handler asks for the current user again.
 */
#include "device/settings/SettingsView.h"

#include "device/analytics/AnalyticsManager.h"
#include "framework/Settings.h"
#include "framework/audio/AudioManager.h"
#include "framework/items/MultiTargetButton.h"
#include "framework/language/LanguageTextIDs.h"
#include "online/account/UserManager.h"
#include "platform/Platform.h"

namespace zintari {

namespace {

// Sent besides `ReportClick` by the rating, about and logout buttons, which differ only in the
// page they pass.
void TrackClick(const QString& page)
{
    AnalyticsManager::Instance().TrackClick("Instellingen", "profiel", "", page);
}

} // namespace

void SettingsView::Init()
{
    View::Init();
    _audioToggle = Find("CenterPanel/SoundToggleButton");
    _profileButton = Find<MultiTargetButton>("CenterPanel/ProfileButton");
    SetText(Find("VersionNumberText"), QStringLiteral("v") + BuildSettings::VERSION);

    const ItemList panels = NamedChildren(Find("CenterPanel"));
    ItemList texts;
    for (const Button* button : ChildrenOfType<Button>(Find("CenterPanel")))
        texts.append(button->Find("Text"));
    // Kept apart from the other lists because its place differs: it comes in with the texts, but
    // leaves with the details.
    const ItemList lock{_profileButton->Find("LockImage")};
    const ItemList details =
        FindAll({"CenterPanel/SoundToggleButton/Checkbox", "TopBar/BackButton", "VersionNumberText"});
    _elements = ElementStages{panels, texts + lock, details}.LeavingAs({details + lock, texts, panels});
}

void SettingsView::Show()
{
    View::Show();
    const bool signedIn = UserManager::Instance().currentUser().has_value();
    SetProperty(_audioToggle, "checked", Settings::audioEnabled());
    _profileButton->setUnlocked(signedIn);
    SetProperty(Find("CenterPanel/LogoutButton"), "offersLogin", !signedIn);
    ShowElements();
    AnalyticsManager::Instance().TrackView("Instellingen", "", "", "overzicht instellingen", "[index]");
}

void SettingsView::GoBack()
{
    ReportClick("BackButton");
    LeaveTo(MAIN_MENU_VIEW);
}

void SettingsView::HandleNotificationsButtonClicked()
{
    ReportClick("NotificationsButton");
    LeaveTo(NOTIFICATIONS_VIEW);
}

void SettingsView::HandleAudioButtonClicked()
{
    // The stored setting is what gets flipped, not the mark on the button. The setting, the audio
    // and the mark then all take this one value, so they cannot drift apart.
    const bool enabled = !Settings::audioEnabled();
    Settings::setAudioEnabled(enabled);
    AudioManager::Instance().ToggleSoundOn(enabled);
    SetProperty(_audioToggle, "checked", enabled);
    // Last, so that the click is heard when the sound has just come on and not when it has gone off.
    ReportClick("AudioButton");
}

void SettingsView::HandleRateAppButtonClicked()
{
    ReportClick("RateAppButton");
    TrackClick("app_beoordelen");
    Platform::Current().shell->OpenUrl(Settings::APP_URL_ANDROID);
}

void SettingsView::HandleAboutButtonClicked()
{
    ReportClick("AboutButton");
    TrackClick("over_de_app");
    LeaveTo(ABOUT_VIEW);
}

void SettingsView::HandleProfileButtonClicked()
{
    ReportClick("ProfileButton");
    // For a guest the button is locked but still answers a click, with a prompt to log in.
    if (_profileButton->unlocked())
        LeaveTo(PROFILE_VIEW);
    else
        PromptLogin(LanguageTextIDs::PROFILE_LOCKED_POPUP_TITLE,
                    LanguageTextIDs::PROFILE_LOCKED_POPUP_MESSAGE);
}

// A guest's way to the sign-in is a logout too, and so leads past the privacy screen again.
void SettingsView::HandleLogoutButtonClicked()
{
    // Only the reporting differs between the two: a guest's click counts as a login and is not
    // tracked as a logout page.
    if (UserManager::Instance().currentUser()) {
        ReportClick("LogoutButton");
        TrackClick("Uitloggen");
    } else {
        ReportClick("LoginButton");
    }
    HideElements([] { UserManager::Instance().Logout(); });
}

} // namespace zintari
