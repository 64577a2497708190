#pragma once

#include "framework/Singleton.h"

#include <QDate>

#include <optional>

namespace zintari {

/// The one place that talks to the push service and the local scheduler: the consent, the editorial
/// subscription, a week of daily-test reminders and the groceries reminder.
class NotificationManager final : public Singleton<NotificationManager>
{
public:
    /// A stored reminder time, in which a part that is not a number counts as 0.
    struct Time
    {
        static Time Parse(const QString& text);

        int hours = 0;
        int minutes = 0;
    };

    void Init() override;

    void AcceptPrivacyPolicy();
    /// The player has consented, and the device lets the app notify.
    bool hasNotificationPermission() const;

    /// Unless forced, it renews the reminders only once a day, or after a change of time or a cancel.
    void ScheduleDailyNotifications(bool forcedReschedule);
    void CancelDailyNotifications();
    /// For the moment at which the groceries timer runs out.
    void ScheduleGroceriesNotification();
    void CancelGroceriesNotification();

    /// Stores what differs and acts on it. For a guest the daily switch counts as off, and the time is kept.
    void UpdateNotificationPreferences(bool redactionalNotificationsEnabled, bool dailyNotificationsEnabled,
                                       bool groceriesNotificationsEnabled,
                                       const QString& dailyNotificationTime);
    /// Cancels all reminders, returns to the default preferences and withdraws the consent. Preferences
    /// that a guest chose stay when asked, as they are the next player's.
    void ClearPreferences(bool keepGuestsChoices);
    /// A player has signed in: the preferences a guest chose are now his.
    void HandleSignIn();

private:
    void HandleApplicationPause(bool paused);
    void UpdateDailyPreferences(bool enabled, const QString& time);

    /// The time for which the daily reminders are scheduled; none while they are not.
    std::optional<QString> _currentTimeSchedule;
    QDate _lastScheduleDate;
    int _lastScheduleOffset = 0;
    QByteArray _lastScheduleZone;
};

} // namespace zintari
