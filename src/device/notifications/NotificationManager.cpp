#include "device/notifications/NotificationManager.h"

#include "engine/Engine.h"
#include "engine/Rounding.h"
#include "framework/Settings.h"
#include "framework/language/LanguageManager.h"
#include "gameflow/catalogue/GamesManager.h"
#include "online/account/UserManager.h"
#include "platform/Platform.h"

#include <QTimeZone>

#include <algorithm>

namespace zintari {

using namespace LanguageTextIDs;

namespace {

// Their ids run from 0, one for each day.
constexpr int DAILY_REMINDERS = 7;
constexpr qint64 SECONDS_PER_MINUTE = 60;
constexpr qint64 SECONDS_PER_HOUR = 3600;
// Set while the preferences are those that a guest chose.
constexpr QLatin1String CHOSEN_BY_GUEST_SAVE_ID{"NotificationsChosenByGuest"};

PushService& Push()
{
    return *Platform::Current().push;
}

void ScheduleReminder(int id, qint64 seconds, const QString& messageId, const QString& channelId)
{
    Platform::Current().scheduler->Schedule({.id = id,
                                             .delayMs = seconds * 1000,
                                             .title = BuildSettings::PRODUCT_NAME,
                                             .message = LanguageText(messageId),
                                             .largeIcon = "notify_icon_large",
                                             .channel = LanguageText(channelId)});
}

// When the clock on the wall shows `time` on that day, however long the day is.
QDateTime MomentOn(QDate day, NotificationManager::Time time)
{
    const QDateTime face =
        day.startOfDay(Qt::UTC).addSecs(time.hours * SECONDS_PER_HOUR + time.minutes * SECONDS_PER_MINUTE);
    if (QDateTime moment(face.date(), face.time()); moment.isValid())
        return moment;
    // The hour that is skipped when summer time begins.
    const QDateTime later = face.addSecs(SECONDS_PER_HOUR);
    return {later.date(), later.time()};
}

// The games' reminder is for the one game that waits between its phases.
double SecondsUntilGameReminder()
{
    for (const Game* game : GamesManager::Instance().allGames()) {
        if (const double seconds = game->module().SecondsUntilReminder(); seconds > 0)
            return seconds;
    }
    return 0;
}

} // namespace

NotificationManager::Time NotificationManager::Time::Parse(const QString& text)
{
    // Read as the notifications screen reads it, so that a damaged value gives the time that it shows.
    const QStringList parts = text.split(u':');
    return {std::clamp(parts.value(0).toInt(), 0, 23), std::clamp(parts.value(1).toInt(), 0, 59)};
}

void NotificationManager::Init()
{
    const bool accepted = UserManager::Instance().acceptedPrivacyPolicy();
    if (!accepted)
        Push().RequireConsent();
    Push().Start(BuildSettings::PUSH_SERVICE_APP_ID);
    if (accepted)
        AcceptPrivacyPolicy();
    Push().SetSubscription(Settings::redactionalNotificationsEnabled());
    CancelDailyNotifications();
    connect(&Engine::Current(), &Engine::OnApplicationPause, this,
            &NotificationManager::HandleApplicationPause);
}

void NotificationManager::AcceptPrivacyPolicy()
{
    Push().SetConsent(true);
}

bool NotificationManager::hasNotificationPermission() const
{
    return Push().hasConsent() && Push().permission() == PushService::Permission::Authorized;
}

void NotificationManager::ScheduleDailyNotifications(bool forcedReschedule)
{
    if (!Settings::dailyNotificationsEnabled() || !UserManager::Instance().currentUser() ||
        !hasNotificationPermission())
        return;
    const QString timeText = Settings::dailyNotificationTime();
    const QDateTime now = Now();
    // The scheduler keeps instants, which a new time zone leaves at the old zone's hour: also one of
    // today's offset whose summer time comes on another day, or never. A day before the last one is a
    // clock put back, whose days the reminders must follow as well.
    if (!forcedReschedule && timeText == _currentTimeSchedule && now.date() == _lastScheduleDate &&
        now.offsetFromUtc() == _lastScheduleOffset && QTimeZone::systemTimeZoneId() == _lastScheduleZone)
        return;

    CancelDailyNotifications();
    const Time time = Time::Parse(timeText);
    // Not before the day whose test is still to be played, which after a clock put back may lie later.
    QDate firstDay = GamesManager::Instance().nextDailyTestDay();
    if (firstDay == now.date() && MomentOn(firstDay, time) < now)
        firstDay = firstDay.addDays(1);
    for (int id = 0; id < DAILY_REMINDERS; ++id) {
        ScheduleReminder(id, now.msecsTo(MomentOn(firstDay.addDays(id), time)) / 1000,
                         DAILY_TEST_REMINDER_MESSAGE, DAILY_NOTIFICATIONS_BUTTON_TEXT);
    }
    _currentTimeSchedule = timeText;
    _lastScheduleDate = now.date();
    _lastScheduleOffset = now.offsetFromUtc();
    _lastScheduleZone = QTimeZone::systemTimeZoneId();
}

void NotificationManager::CancelDailyNotifications()
{
    for (int id = 0; id < DAILY_REMINDERS; ++id)
        Platform::Current().scheduler->Cancel(id);
    _currentTimeSchedule.reset();
}

void NotificationManager::ScheduleGroceriesNotification()
{
    CancelGroceriesNotification();
    if (!Settings::groceriesNotificationsEnabled() || !hasNotificationPermission())
        return;
    if (const int seconds = RoundToInt(SecondsUntilGameReminder()); seconds > 0) {
        ScheduleReminder(Settings::groceriesNotificationId, seconds, GROCERIES_REMINDER_MESSAGE,
                         GROCERIES_NOTIFICATIONS_BUTTON_TEXT);
    }
}

void NotificationManager::CancelGroceriesNotification()
{
    Platform::Current().scheduler->Cancel(Settings::groceriesNotificationId);
}

void NotificationManager::UpdateNotificationPreferences(bool redactionalNotificationsEnabled,
                                                        bool dailyNotificationsEnabled,
                                                        bool groceriesNotificationsEnabled,
                                                        const QString& dailyNotificationTime)
{
    const bool signedIn = UserManager::Instance().currentUser().has_value();
    const bool redactionalChanged =
        redactionalNotificationsEnabled != Settings::redactionalNotificationsEnabled();
    const bool groceriesChanged = groceriesNotificationsEnabled != Settings::groceriesNotificationsEnabled();
    // The screen hands in every switch when it closes. What a guest changed is his; the daily switch is
    // no choice of his, as it counts as off for a guest.
    if (signedIn)
        Prefs().DeleteKey(CHOSEN_BY_GUEST_SAVE_ID);
    else if (redactionalChanged || groceriesChanged)
        Prefs().SetInt(CHOSEN_BY_GUEST_SAVE_ID, 1);
    if (redactionalChanged) {
        Settings::setRedactionalNotificationsEnabled(redactionalNotificationsEnabled);
        Push().SetSubscription(redactionalNotificationsEnabled);
    }
    // A guest has no daily test to be reminded of.
    UpdateDailyPreferences(dailyNotificationsEnabled && signedIn, dailyNotificationTime);
    if (groceriesChanged) {
        Settings::setGroceriesNotificationsEnabled(groceriesNotificationsEnabled);
        if (groceriesNotificationsEnabled)
            ScheduleGroceriesNotification();
        else
            CancelGroceriesNotification();
    }
}

void NotificationManager::UpdateDailyPreferences(bool enabled, const QString& time)
{
    const bool switched = enabled != Settings::dailyNotificationsEnabled();
    if (switched)
        Settings::setDailyNotificationsEnabled(enabled);
    if (enabled && (switched || time != Settings::dailyNotificationTime())) {
        Settings::setDailyNotificationTime(time);
        ScheduleDailyNotifications(false);
    } else if (switched) {
        CancelDailyNotifications();
    }
}

void NotificationManager::ClearPreferences(bool keepGuestsChoices)
{
    CancelDailyNotifications();
    CancelGroceriesNotification();
    if (!keepGuestsChoices || Prefs().GetInt(CHOSEN_BY_GUEST_SAVE_ID) == 0) {
        for (const QLatin1String key :
             {Settings::REDACTIONAL_NOTIFICATIONS_ENABLED_ID, Settings::DAILY_NOTIFICATIONS_ENABLED_ID,
              Settings::GROCERIES_NOTIFICATIONS_ENABLED_ID, Settings::DAILY_NOTIFICATION_TIME_ID,
              CHOSEN_BY_GUEST_SAVE_ID})
            Prefs().DeleteKey(key);
    }
    // The next player to sign in sees the editorial messages as on again, and is to get them once he
    // consents; this player's consent goes first, or the device would be subscribed on it.
    Push().SetConsent(false);
    Push().SetSubscription(Settings::redactionalNotificationsEnabled());
}

void NotificationManager::HandleSignIn()
{
    Prefs().DeleteKey(CHOSEN_BY_GUEST_SAVE_ID);
}

void NotificationManager::HandleApplicationPause(bool paused)
{
    if (paused)
        return;
    Push().ClearNotifications();
    ScheduleDailyNotifications(false);
}

} // namespace zintari
