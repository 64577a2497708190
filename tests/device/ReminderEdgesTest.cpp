#include "device/notifications/NotificationManager.h"
#include "framework/Settings.h"
#include "games/memory/groceries/GroceriesManager.h"
#include "games/memory/groceries/GroceriesTimer.h"
#include "online/account/UserManager.h"
#include "support/OnlineTest.h"
#include "support/ScopedEnvironment.h"

namespace zintari {

namespace {

struct InAmsterdam
{
    ScopedEnvironment zone{"TZ", "Europe/Amsterdam"};
};

class ReminderEdges : protected InAmsterdam, public OnlineTest
{
protected:
    void ReturnAt(const QString& moment)
    {
        app.Suspend(static_cast<double>(Now().msecsTo(QDateTime::fromString(moment, Qt::ISODate))) / 1000);
    }

    const QMap<int, LocalNotification>& pending = app.recording().notifications;
};

// A player who has turned the editorial messages off signs out. Until somebody accepts the privacy
// policy again, the push service must not be told to subscribe this device.
TEST_F(ReminderEdges, SigningOutDoesNotSubscribeWhileTheConsentStillStands)
{
    NotificationManager::Instance().UpdateNotificationPreferences(false, true, true, "19:00");
    QStringList& calls = app.recording().pushCalls;
    ASSERT_EQ(calls.last(), "SetSubscription false");
    calls.clear();

    UserManager::Instance().Logout();
    app.Settle();
    const qsizetype withdrawn = calls.indexOf("SetConsent false");
    ASSERT_GE(withdrawn, 0) << calls.join(", ").toStdString();
    EXPECT_FALSE(calls.first(withdrawn).contains("SetSubscription true")) << calls.join(", ").toStdString();
}

// The reminders are set for 19:00 in Amsterdam; the device then moves to London's time, and the app
// comes back from the background on the same day. The next reminder is to come at 19:00 there.
TEST_F(ReminderEdges, AChangeOfTimeZoneMovesTheRemindersToTheNewZonesClock)
{
    ReturnAt("2027-03-10T10:00");
    ASSERT_EQ(pending.size(), 7);
    // As an instant, which a change of zone leaves where it is.
    const qint64 scheduledAt = Now().toMSecsSinceEpoch();
    ASSERT_EQ(QDateTime::fromMSecsSinceEpoch(scheduledAt + pending[0].delayMs).toString("dd HH:mm"),
              "10 19:00");

    app.recording().schedulerCalls.clear();
    const ScopedEnvironment london("TZ", "Europe/London");
    app.Suspend(60);
    const bool renewed = app.recording().schedulerCalls.contains("Schedule 0");
    const qint64 from = renewed ? Now().toMSecsSinceEpoch() : scheduledAt;
    EXPECT_EQ(QDateTime::fromMSecsSinceEpoch(from + pending[0].delayMs).toString("dd HH:mm"), "10 19:00")
        << "renewed: " << renewed;
}

// A stored time out of range, as a damaged preferences file holds it: the reminders are to come at the
// time that the notifications screen reads from it and shows, and none in the past.
TEST_F(ReminderEdges, ADamagedTimeIsReadAlikeByTheScreenAndTheReminders)
{
    const struct
    {
        const char* now;
        const char* stored;
        const char* due;
    } cases[] = {
        {"2027-03-10T12:00", "99:99", "10 23:59"},
        {"2027-03-11T12:00", "-20:00", "12 00:00"},
        {"2027-03-12T12:00", "19:75", "12 19:59"},
    };
    for (auto [now, stored, due] : cases) {
        Settings::setDailyNotificationTime(stored);
        ReturnAt(now);
        ASSERT_EQ(pending.size(), 7) << stored;
        EXPECT_EQ(Now().addMSecs(pending[0].delayMs).toString("dd HH:mm"), QString(due)) << stored;
    }
    Open("NotificationsView");
    EXPECT_EQ(app.Text("CenterPanel/ContentPanel/InputFieldsPanel/HoursInput") + ':' +
                  app.Text("CenterPanel/ContentPanel/InputFieldsPanel/MinutesInput"),
              "19:59");
}

// A player signs out while his groceries list waits, which takes the list and its reminder away. When
// the groceries reminders are later switched off and on again, there is no wait to be reminded of.
TEST_F(ReminderEdges, NoGroceriesReminderComesForAWaitThatWasTakenAway)
{
    app.SelectGame(QLatin1String("Groceries"));
    GroceriesManager::Instance().PrepareNewGame();
    GroceriesManager::Instance().ScheduleGame();
    ASSERT_TRUE(pending.contains(10));
    app.Step(60);

    UserManager::Instance().Logout();
    app.Settle();
    ASSERT_FALSE(pending.contains(10));
    ASSERT_FALSE(GroceriesTimer::Instance().isRunning());
    TapAndSettle("CenterPanel/AcceptButton");

    NotificationManager& manager = NotificationManager::Instance();
    manager.UpdateNotificationPreferences(true, true, false, "19:00");
    manager.UpdateNotificationPreferences(true, true, true, "19:00");
    EXPECT_FALSE(pending.contains(10))
        << "due in " << pending.value(10).delayMs << " ms: " << pending.value(10).message.toStdString();
}

} // namespace

} // namespace zintari
