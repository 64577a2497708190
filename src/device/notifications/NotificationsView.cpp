/*
 * Fills three switches and two time fields from the settings when the screen shows, and hands them
 * all to `NotificationManager` when it hides or when the app pauses. In between, the controls
 * themselves hold the state: a click or an edit changes only what is shown, and nothing is stored
 * yet. The manager compares what it gets with the settings, so handing in the same values twice
 * changes nothing the second time.
 */
#include "device/notifications/NotificationsView.h"

#include "device/analytics/AnalyticsManager.h"
#include "device/notifications/NotificationManager.h"
#include "engine/Engine.h"
#include "framework/Settings.h"
#include "framework/language/LanguageTextIDs.h"
#include "framework/views/ViewsManager.h"
#include "online/account/UserManager.h"

namespace zintari {

namespace {

constexpr int LAST_HOUR = 23;
constexpr int LAST_MINUTE = 59;

// Clamps the number to 0..`highest` and writes it back in two digits. With 23 as the highest, "7"
// becomes "07" and "30" becomes "23"; an empty text or one that is no number becomes "00", as
// `toInt` gives 0 for it.
QString Validate(QQuickItem* field, int highest)
{
    QString text = QString::number(std::clamp(TextOf(field).toInt(), 0, highest)).rightJustified(2, u'0');
    SetText(field, text);
    return text;
}

} // namespace

bool NotificationsView::Switch::isOn() const
{
    return Property(button, "checked").toBool();
}

void NotificationsView::Switch::setOn(bool on)
{
    SetProperty(button, "checked", on);
}

void NotificationsView::Init()
{
    View::Init();
    const QQuickItem* content = Find("CenterPanel/ContentPanel");
    _redactional.button = FindChild(content, "RedactionalNotificationsToggleButton");
    _daily.button = FindChild(content, "DailyNotificationsToggleButton");
    _groceries.button = FindChild(content, "GroceriesNotificationsToggleButton");
    _inputFieldsPanel = FindChild(content, "InputFieldsPanel");
    _hoursInput = FindChild(_inputFieldsPanel, "HoursInput");
    _minutesInput = FindChild(_inputFieldsPanel, "MinutesInput");

    const ItemList panels = NamedChildren(content) << FindChild(_inputFieldsPanel, "InstructionText");
    ItemList details{_hoursInput, _minutesInput, Find("TopBar/BackButton")};
    for (const Switch* toggle : {&_redactional, &_daily, &_groceries})
        details += FindChildren(toggle->button, {"Text", "Checkbox"});
    _elements = ElementStages{panels}.Finally(details).LeavingAs({details, panels});
}

void NotificationsView::Show()
{
    View::Show();
    const bool permitted = NotificationManager::Instance().hasNotificationPermission();
    // A setting that is on while the permission is missing shows as off here, and so counts as a
    // change when the screen hands in its switches.
    _redactional.setOn(Settings::redactionalNotificationsEnabled() && permitted);
    _daily.setOn(Settings::dailyNotificationsEnabled() && permitted);
    _groceries.setOn(Settings::groceriesNotificationsEnabled() && permitted);

    const auto time = NotificationManager::Time::Parse(Settings::dailyNotificationTime());
    SetText(_hoursInput, QString::number(time.hours));
    SetText(_minutesInput, QString::number(time.minutes));
    // Pads the plain numbers just written: 8 and 5 become 08 and 05.
    ValidateTime();
    // Reads the daily switch, so it has to come after the switch has been set.
    UpdateInputFieldsState();

    const bool signedIn = UserManager::Instance().currentUser().has_value();
    _daily.button->setVisible(signedIn);
    _inputFieldsPanel->setVisible(signedIn);
    // The device may end the app once it is away, without this screen being left.
    Subscribe(&Engine::Current(), &Engine::OnApplicationPause, [this](bool paused) {
        // The signal also comes with false, when the app returns; there is nothing to hand in
        // then.
        if (paused)
            HandInPreferences();
    });
    ShowElements();
}

void NotificationsView::Hide()
{
    View::Hide();
    HandInPreferences();
}

// Validates the time once more, because the app can pause while a field is still being edited and
// its edit-ended handler has not run.
void NotificationsView::HandInPreferences()
{
    // Without permission every switch shows as off, and so that is what is stored.
    NotificationManager::Instance().UpdateNotificationPreferences(_redactional.isOn(), _daily.isOn(),
                                                                  _groceries.isOn(), ValidateTime());
}

void NotificationsView::GoBack()
{
    ReportClick("BackButton");
    LeaveTo(SETTINGS_VIEW);
}

void NotificationsView::HandleRedactionalNotificationsButtonClicked()
{
    Flip(_redactional, "RedactionalNotificationsToggle", "redactioneel");
}

void NotificationsView::HandleDailyNotificationsButtonClicked()
{
    Flip(_daily, "DailyNotificationsToggle", "dagelijkse test");
    // The flip may have been refused, so the fields follow what the switch shows now and not the
    // click.
    UpdateInputFieldsState();
}

void NotificationsView::HandleGroceriesNotificationsButtonClicked()
{
    Flip(_groceries, "GroceriesNotificationsToggle", "boodschappen");
}

void NotificationsView::HandleHoursInputFieldEditEnded()
{
    Validate(_hoursInput, LAST_HOUR);
}

void NotificationsView::HandleMinutesInputFieldEditEnded()
{
    Validate(_minutesInput, LAST_MINUTE);
}

// Switching off is possible without permission, switching on is not. A refused switch stays off
// and a popup is shown instead. The page click is tracked in both cases, as it is sent before the
// check.
void NotificationsView::Flip(Switch& toggle, const QString& buttonName, const QString& page)
{
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    analytics.TrackClick("Instellingen", "meldingen", "", page);
    if (toggle.isOn() || NotificationManager::Instance().hasNotificationPermission()) {
        toggle.setOn(!toggle.isOn());
        ReportClick(buttonName);
        return;
    }
    // Reported, but without the click that would say that it worked.
    analytics.LogEvent("UI", "ButtonClicked", "View." + objectName() + '.' + buttonName, 1);
    ViewsManager::Instance().ShowMessagePopup(LanguageTextIDs::NO_NOTIFICATION_POPUP_TITLE,
                                              LanguageTextIDs::NO_NOTIFICATION_POPUP_MESSAGE);
}

// With the daily switch off the fields are dimmed and take no input, but they keep their time.
// That time is still handed in, though the manager stores it only while the daily reminders are
// on.
void NotificationsView::UpdateInputFieldsState()
{
    SetProperty(_inputFieldsPanel, "dimmed", !_daily.isOn());
    SetInputEnabled(_inputFieldsPanel, _daily.isOn());
}

// Fields with "7" and "75" give "07:59". The fixed width matters because the manager compares
// times as text: "7:59" against a stored "07:59" would count as a new time.
QString NotificationsView::ValidateTime()
{
    return Validate(_hoursInput, LAST_HOUR) + ':' + Validate(_minutesInput, LAST_MINUTE);
}

} // namespace zintari
