#include "device/notifications/NotificationManager.h"
#include "framework/Settings.h"
#include "gameflow/catalogue/GamesManager.h"
#include "games/memory/groceries/GroceriesManager.h"
#include "games/memory/groceries/GroceriesTimer.h"
#include "online/account/UserManager.h"
#include "online/statistics/StatisticsManager.h"
#include "support/OnlineTest.h"
#include "support/ScopedEnvironment.h"

namespace zintari {

namespace {

constexpr qint64 HOUR = 3'600'000;
const QString PANEL = "CenterPanel/ContentPanel/";
const QString REDACTIONAL = PANEL + "RedactionalNotificationsToggleButton";
const QString DAILY = PANEL + "DailyNotificationsToggleButton";
const QString GROCERIES = PANEL + "GroceriesNotificationsToggleButton";
const QString HOURS = PANEL + "InputFieldsPanel/HoursInput";
const QString MINUTES = PANEL + "InputFieldsPanel/MinutesInput";

bool StoresAnyPreference()
{
    return Prefs().HasKey("RedactionalNotificationsEnabled") || Prefs().HasKey("DailyNotificationsEnabled") ||
           Prefs().HasKey("GroceriesNotificationsEnabled") || Prefs().HasKey("DailyNotificationTime");
}

using GuestNotifications = AppTest;

TEST_F(GuestNotifications, ThePushServiceWaitsForThePrivacyPolicy)
{
    QStringList& calls = app.recording().pushCalls;
    app.Settle();
    EXPECT_EQ(calls, QStringList({"RequireConsent", "Start", "SetSubscription true"}));
    EXPECT_FALSE(NotificationManager::Instance().hasNotificationPermission());
    TapAndSettle("CenterPanel/AcceptButton");
    EXPECT_TRUE(NotificationManager::Instance().hasNotificationPermission());

    Settings::setRedactionalNotificationsEnabled(false);
    calls.clear();
    app.recording().notifications = {{0, {}}, {6, {}}, {10, {}}};
    app.Restart();
    EXPECT_EQ(calls, QStringList({"Start", "SetConsent true", "SetSubscription false"}));
    EXPECT_EQ(app.recording().notifications.keys(), QList{10});
}

TEST_F(GuestNotifications, ForAGuestTheDailyReminderIsOff)
{
    NotificationManager::Instance().AcceptPrivacyPolicy();
    Open("NotificationsView");
    EXPECT_FALSE(app.Shows(DAILY) || app.Shows(HOURS));
    app.recording().schedulerCalls.clear();
    BackAndSettle();
    EXPECT_EQ(Prefs().GetInt("DailyNotificationsEnabled", 1), 0);
    EXPECT_EQ(app.recording().schedulerCalls, QStringList({"Cancel 0", "Cancel 1", "Cancel 2", "Cancel 3",
                                                           "Cancel 4", "Cancel 5", "Cancel 6"}));
    EXPECT_FALSE(Prefs().HasKey("DailyNotificationTime") ||
                 Prefs().HasKey("RedactionalNotificationsEnabled") ||
                 Prefs().HasKey("GroceriesNotificationsEnabled"));

    app.recording().schedulerCalls.clear();
    NotificationManager::Instance().UpdateNotificationPreferences(true, true, true, "08:00");
    EXPECT_TRUE(app.recording().schedulerCalls.isEmpty()) << "stored off already";
    EXPECT_FALSE(Prefs().HasKey("DailyNotificationTime"));
}

TEST_F(GuestNotifications, TheGroceriesReminderFollowsTheTimerAndItsSwitch)
{
    NotificationManager& manager = NotificationManager::Instance();
    const auto& pending = app.recording().notifications;
    manager.AcceptPrivacyPolicy();
    app.SelectGame(QLatin1String("Groceries"));
    GroceriesManager::Instance().PrepareNewGame();
    GroceriesManager::Instance().ScheduleGame();
    EXPECT_EQ(pending.value(10).delayMs, 300'000);
    EXPECT_EQ(pending.value(10).message, "Je kunt nu verder met het boodschappenspel!");

    manager.UpdateNotificationPreferences(true, true, false, "19:00");
    manager.ScheduleGroceriesNotification();
    EXPECT_TRUE(pending.isEmpty());
    app.Step(10.4);
    manager.UpdateNotificationPreferences(true, true, true, "19:00");
    EXPECT_EQ(pending.value(10).delayMs, 290'000);
    app.Suspend(289.3);
    app.Step(Harness::FRAME);
    manager.ScheduleGroceriesNotification();
    EXPECT_TRUE(pending.isEmpty());
}

struct InTheNetherlands
{
    ScopedEnvironment zone{"TZ", "Europe/Amsterdam"};
};

// Starts on 9 March 2027; summer time begins on the 28th and ends on 31 October.
class Notifications : protected InTheNetherlands, public OnlineTest
{
protected:
    /// Returns from the background at that moment.
    void ReturnAt(const QString& moment)
    {
        app.Suspend(static_cast<double>(Now().msecsTo(QDateTime::fromString(moment, Qt::ISODate))) / 1000);
    }

    /// Plays the last step of today's daily test, by its score alone.
    void FinishTheDailyTest()
    {
        GamesManager& games = GamesManager::Instance();
        games.PrepareDailyTest();
        games.setInDailyTest(true);
        games.setDailyTestProgress(4);
        app.SelectGame(QLatin1String("Memory"));
        StatisticsManager::Instance().SubmitScore(Gametype::MEMORY, 10);
    }

    QList<qint64> Delays() const
    {
        QList<qint64> delays;
        for (const LocalNotification& notification : pending)
            delays.append(notification.delayMs);
        return delays;
    }

    /// The push service's last call that set the editorial subscription; empty without one.
    QString LastSubscription()
    {
        const QStringList& calls = app.recording().pushCalls;
        const auto last = std::ranges::find_if(calls.crbegin(), calls.crend(), [](const QString& call) {
            return call.startsWith("SetSubscription");
        });
        return last == calls.crend() ? QString() : *last;
    }

    void Enter(const QString& field, const QString& text)
    {
        app.Tap(field);
        app.Type(text);
    }

    const QMap<int, LocalNotification>& pending = app.recording().notifications;
};

TEST_F(Notifications, AWeekOfRemindersComesAtTheChosenTimeOfEachDay)
{
    ASSERT_EQ(pending.keys(), QList({0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(pending[6].title, "TALO Zintari");
    EXPECT_EQ(pending[6].message, "Vergeet vandaag niet de dagelijkse test te spelen!");
    EXPECT_EQ(pending[6].channel, "Dagelijkse test herinnering");

    const struct
    {
        const char* now;
        const char* time;
        QList<qint64> hoursAhead;
    } cases[] = {
        {"2027-03-10T18:00", "19:00", {1, 25, 49, 73, 97, 121, 145}},
        {"2027-03-11T20:00", "19:00", {23, 47, 71, 95, 119, 143, 167}},
        {"2027-03-12T07:30", "07:30", {0, 24, 48, 72, 96, 120, 144}},
        {"2027-03-13T22:00", "x:y", {2, 26, 50, 74, 98, 122, 146}},
        {"2027-03-26T18:00", "19:00", {1, 25, 48, 72, 96, 120, 144}},
        // There is no 02:30 on the 28th.
        {"2027-03-27T01:30", "02:30", {1, 25, 48, 72, 96, 120, 144}},
        {"2027-10-30T18:00", "19:00", {1, 26, 50, 74, 98, 122, 146}},
    };
    for (auto [now, time, hoursAhead] : cases) {
        Settings::setDailyNotificationTime(time);
        ReturnAt(now);
        for (qint64& hours : hoursAhead)
            hours *= HOUR;
        EXPECT_EQ(Delays(), hoursAhead) << now;
    }
}

TEST_F(Notifications, TheyAreRenewedOnceADayAndWhenTheDailyTestIsDone)
{
    app.recording().schedulerCalls.clear();
    Open("MainMenuView");
    ReturnAt("2027-03-09T18:00");
    EXPECT_TRUE(app.recording().schedulerCalls.isEmpty());
    EXPECT_EQ(app.recording().pushCalls.last(), "ClearNotifications");

    FinishTheDailyTest();
    app.Step(0);
    EXPECT_EQ(pending[0].delayMs, 25 * HOUR);
}

TEST_F(Notifications, TheScreenAppliesItsChangesWhenItIsLeft)
{
    Open("NotificationsView");
    EXPECT_EQ(app.Text(HOURS) + app.Text(MINUTES), "1900");
    for (const auto& [typed, shown] : {std::pair("24", "23"), {"-3", "00"}, {"ab", "00"}, {"7", "07"}}) {
        Enter(HOURS, typed);
        app.Key(Qt::Key_Return);
        EXPECT_EQ(app.Text(HOURS), shown);
    }
    app.Tap(REDACTIONAL);
    app.Tap(GROCERIES);
    app.Tap(GROCERIES);
    Enter(MINUTES, "75");
    EXPECT_FALSE(StoresAnyPreference());
    app.Tap("TopBar/BackButton");
    StepUntilView("SettingsView");

    EXPECT_EQ(Settings::dailyNotificationTime(), "07:59");
    EXPECT_EQ(Now().addMSecs(pending[0].delayMs + 999).toString("dd HH:mm"), "10 07:59");
    EXPECT_EQ(app.recording().pushCalls.last(), "SetSubscription false");
    EXPECT_FALSE(Prefs().HasKey("GroceriesNotificationsEnabled"));

    Open("NotificationsView");
    EXPECT_FALSE(app.Shows(REDACTIONAL + "/Checkbox/Checkmark"));
    Enter(HOURS, "12");
    app.Tap(DAILY);
    EXPECT_FALSE(app.TakesTaps(HOURS));
    BackAndSettle();
    EXPECT_TRUE(pending.isEmpty());
    EXPECT_EQ(Settings::dailyNotificationTime(), "07:59");

    Open("NotificationsView");
    app.Tap(DAILY);
    BackAndSettle();
    EXPECT_EQ(pending.size(), 7);
}

// The player switches the daily reminder off and closes the app from the notifications screen, or
// leaves it for the background, where the device ends it. No reminder is to come after that.
TEST_F(Notifications, AReminderSwitchedOffStaysOffWhenTheAppIsClosedOnItsScreen)
{
    for (const bool throughTheBackground : {false, true}) {
        Settings::setDailyNotificationsEnabled(true);
        Settings::setGroceriesNotificationsEnabled(true);
        app.Restart();
        app.Settle();
        ASSERT_EQ(pending.size(), 7);
        Open("NotificationsView");
        app.Tap(DAILY);
        app.Tap(GROCERIES);
        ASSERT_FALSE(app.Shows(DAILY + "/Checkbox/Checkmark"));
        if (throughTheBackground)
            app.Suspend(60);
        app.Restart(60);
        app.Settle();
        EXPECT_EQ(Prefs().GetInt("DailyNotificationsEnabled", 1), 0) << throughTheBackground;
        EXPECT_EQ(Prefs().GetInt("GroceriesNotificationsEnabled", 1), 0) << throughTheBackground;
        EXPECT_TRUE(pending.isEmpty()) << "through the background: " << throughTheBackground;
    }
}

TEST_F(Notifications, WithoutPermissionNothingComesOnAndLeavingSwitchesAllOff)
{
    ASSERT_EQ(pending.size(), 7);
    app.recording().notificationPermission = PushService::Permission::Denied;
    Open("NotificationsView");
    app.recording().sounds.clear();
    TapAndSettle(DAILY);
    EXPECT_EQ(app.Text("HeaderPanel/HeaderText"), "Geen permissie");
    EXPECT_TRUE(app.recording().sounds.isEmpty());
    BackAndSettle();
    for (const QString& toggle : {REDACTIONAL, DAILY, GROCERIES})
        EXPECT_FALSE(app.Shows(toggle + "/Checkbox/Checkmark"));
    BackAndSettle();
    EXPECT_EQ(app.viewName(), "SettingsView");
    for (const char* key :
         {"RedactionalNotificationsEnabled", "DailyNotificationsEnabled", "GroceriesNotificationsEnabled"})
        EXPECT_EQ(Prefs().GetInt(key, 1), 0) << key;
    EXPECT_EQ(app.recording().pushCalls.last(), "SetSubscription false");
    EXPECT_TRUE(pending.isEmpty());
    EXPECT_FALSE(Prefs().HasKey("DailyNotificationTime"));

    app.recording().notificationPermission = PushService::Permission::Authorized;
    Open("NotificationsView");
    for (const QString& toggle : {REDACTIONAL, DAILY, GROCERIES})
        EXPECT_FALSE(app.Shows(toggle + "/Checkbox/Checkmark")) << "stored off";
}

TEST_F(Notifications, LoggingOutWipesThemAll)
{
    NotificationManager::Instance().UpdateNotificationPreferences(false, true, true, "08:00");
    app.recording().notifications.insert(10, {});
    TapAndSettle("TopBar/SettingsButton");
    EXPECT_EQ(app.Text("CenterPanel/LogoutButton/Text"), "Uitloggen");
    TapAndSettle("CenterPanel/LogoutButton");
    EXPECT_EQ(app.viewName(), "PrivacyPolicyView");
    EXPECT_EQ(Prefs().GetString("UserToken"), "");
    EXPECT_TRUE(pending.isEmpty());
    EXPECT_FALSE(StoresAnyPreference());
    EXPECT_FALSE(NotificationManager::Instance().hasNotificationPermission());
}

// One player turns the editorial messages off and signs out; the next, in the same run, sees them on
// and is to get them.
TEST_F(Notifications, TheNextPlayerGetsTheEditorialMessagesThatTheSwitchShows)
{
    Open("NotificationsView");
    app.Tap(REDACTIONAL);
    BackAndSettle();
    ASSERT_EQ(LastSubscription(), "SetSubscription false");

    TapAndSettle("CenterPanel/LogoutButton");
    TapAndSettle("CenterPanel/AcceptButton");
    Register("Bert");
    Open("NotificationsView");
    EXPECT_TRUE(app.Shows(REDACTIONAL + "/Checkbox/Checkmark"));
    BackAndSettle();
    EXPECT_EQ(LastSubscription(), "SetSubscription true");
}

// Anna's stored sign-in is refused at the start, as when she changed her password on another device,
// and Bert signs in on this device in her place: he finds his reminders as a sign-out leaves them, not
// the ones that Anna chose.
TEST_F(Notifications, ThePlayerWhoSignsInAfterARefusedSignInDoesNotGetTheFormerPlayersReminders)
{
    NotificationManager::Instance().UpdateNotificationPreferences(false, true, true, "08:00");
    ASSERT_NO_FATAL_FAILURE(StartWithTheStoredSignInRefused());
    Register("Bert");

    EXPECT_FALSE(StoresAnyPreference());
    Open("NotificationsView");
    EXPECT_EQ(app.Text(HOURS) + app.Text(MINUTES), "1900");
    EXPECT_TRUE(app.Shows(REDACTIONAL + "/Checkbox/Checkmark"));
}

// Anna's stored sign-in is refused at the start, and Bert makes his account on this device, straight
// away or after studying a shopping list as a guest. The privacy policy stays accepted on this device:
// the reminder to recall the list comes, and so do his daily reminders.
TEST_F(Notifications, ThePlayerWhoRegistersAfterARefusedSignInGetsHisReminders)
{
    for (const bool asAGuestFirst : {false, true}) {
        SCOPED_TRACE(asAGuestFirst ? "after guest play" : "straight away");
        ASSERT_NO_FATAL_FAILURE(StartWithTheStoredSignInRefused());
        if (asAGuestFirst) {
            TapAndSettle("CenterPanel/GuestButton");
            ASSERT_EQ(app.viewName(), "MainMenuView");
            app.SelectGame(QLatin1String("Groceries"));
            GroceriesManager::Instance().PrepareNewGame();
            GroceriesManager::Instance().ScheduleGame();
            EXPECT_EQ(pending.value(10).message, QString("Je kunt nu verder met het boodschappenspel!"))
                << "no reminder to recall the list";
        }
        Register(asAGuestFirst ? "Carla" : "Bert");

        EXPECT_TRUE(NotificationManager::Instance().hasNotificationPermission());
        ReturnAt(asAGuestFirst ? "2027-03-11T18:00" : "2027-03-10T18:00");
        EXPECT_EQ(pending.keys().first(std::min<qsizetype>(pending.size(), 7)), QList({0, 1, 2, 3, 4, 5, 6}))
            << "no daily reminders come";
    }
}

// Bert plays as a guest on Anna's device, after her stored sign-in was refused or while the server was
// out of reach, and turns the editorial messages and the groceries reminder off. He studies a list and
// makes his account: what he chose as a guest in this run is his, as is the list.
TEST_F(Notifications, WhatAGuestTurnedOffStaysOffForTheAccountHeMakes)
{
    for (const bool outOfReach : {false, true}) {
        SCOPED_TRACE(outOfReach ? "while the server was out of reach" : "after a refused sign-in");
        // Anna, who signed in last, keeps every message on.
        NotificationManager::Instance().UpdateNotificationPreferences(true, true, true, "19:00");
        if (outOfReach) {
            ASSERT_NO_FATAL_FAILURE(StartWithTheServerOutOfReach());
        } else {
            ASSERT_NO_FATAL_FAILURE(StartWithTheStoredSignInRefused());
            TapAndSettle("CenterPanel/GuestButton");
        }
        ASSERT_EQ(app.viewName(), "MainMenuView");
        Open("NotificationsView");
        app.Tap(REDACTIONAL);
        app.Tap(GROCERIES);
        BackAndSettle();
        ASSERT_EQ(LastSubscription(), "SetSubscription false");
        app.SelectGame(QLatin1String("Groceries"));
        GroceriesManager::Instance().PrepareNewGame();
        GroceriesManager::Instance().ScheduleGame();
        ASSERT_FALSE(pending.contains(10));

        if (outOfReach)
            server.Restart();
        Register(outOfReach ? "Carla" : "Bert");

        EXPECT_FALSE(pending.contains(10)) << "the groceries reminder he turned off comes";
        EXPECT_EQ(LastSubscription(), "SetSubscription false") << "subscribed to the messages he turned off";
        Open("NotificationsView");
        EXPECT_FALSE(app.Shows(GROCERIES + "/Checkbox/Checkmark"));
        EXPECT_FALSE(app.Shows(REDACTIONAL + "/Checkbox/Checkmark"));
        BackAndSettle();
    }
}

// Anna chose her reminders: the editorial messages and the groceries reminder off, the daily ones at
// 08:00. The server is out of reach at the start, so her stored sign-in stands, and Bert plays as a guest,
// opens the reminders screen only to look and goes back, then makes his account. He chose nothing: he is
// to find the reminders as a new account has them, the daily ones too, not Anna's.
TEST_F(Notifications, AGuestWhoOnlyLooksAtTheRemindersLeavesTheAccountHeMakesItsOwn)
{
    NotificationManager::Instance().UpdateNotificationPreferences(false, true, false, "08:00");
    ASSERT_NO_FATAL_FAILURE(StartWithTheServerOutOfReach());
    Open("NotificationsView");
    BackAndSettle();

    server.Restart();
    Register("Bert");

    Open("NotificationsView");
    EXPECT_TRUE(app.Shows(REDACTIONAL + "/Checkbox/Checkmark")) << "Anna's editorial messages off";
    EXPECT_TRUE(app.Shows(GROCERIES + "/Checkbox/Checkmark")) << "Anna's groceries reminder off";
    EXPECT_TRUE(app.Shows(DAILY + "/Checkbox/Checkmark")) << "the daily reminders off";
    EXPECT_EQ(app.Text(HOURS) + app.Text(MINUTES), "1900") << "Anna's time";
    BackAndSettle();
    ReturnAt("2027-03-11T18:00");
    EXPECT_EQ(pending.keys().first(std::min<qsizetype>(pending.size(), 7)), QList({0, 1, 2, 3, 4, 5, 6}))
        << "no daily reminders come";
}

// A player who has turned the editorial messages off signs out. Until somebody accepts the privacy
// policy again, the push service must not be told to subscribe this device.
TEST_F(Notifications, SigningOutDoesNotSubscribeWhileTheConsentStillStands)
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
TEST_F(Notifications, AChangeOfTimeZoneMovesTheRemindersToTheNewZonesClock)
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

// The reminders are set in Amsterdam on the day before summer time begins; the device then moves to
// Algiers, which keeps to one hour ahead of UTC all year, and the app comes back on the same day. Each
// coming reminder is to be at 19:00 there, the one after the night of the change too.
TEST_F(Notifications, AMoveToAZoneWithoutSummerTimeMovesTheRemindersToItsClock)
{
    ReturnAt("2027-03-27T10:00");
    ASSERT_EQ(pending.size(), 7);
    const qint64 scheduledAt = Now().toMSecsSinceEpoch();
    app.recording().schedulerCalls.clear();
    const ScopedEnvironment algiers("TZ", "Africa/Algiers");
    app.Suspend(60);
    const bool renewed = app.recording().schedulerCalls.contains("Schedule 0");
    const qint64 from = renewed ? Now().toMSecsSinceEpoch() : scheduledAt;
    QStringList due;
    for (const LocalNotification& notification : pending)
        due.append(QDateTime::fromMSecsSinceEpoch(from + notification.delayMs).toString("dd HH:mm"));
    EXPECT_EQ(due, QStringList(
                       {"27 19:00", "28 19:00", "29 19:00", "30 19:00", "31 19:00", "01 19:00", "02 19:00"}))
        << "renewed: " << renewed;
}

// The device's clock ran ahead, a day or a year, when the reminders were set; it is put right while the
// app is in the background. The next reminder is to come at 19:00 of the day that the clock now shows.
TEST_F(Notifications, AClockPutBackMovesTheRemindersToItsDays)
{
    const struct
    {
        const char* ahead;
        const char* putRight;
    } cases[] = {
        {"2028-03-10T10:00", "2027-03-10T10:05"},
        {"2027-03-12T10:00", "2027-03-11T10:05"},
    };
    for (const auto [ahead, putRight] : cases) {
        app.Restart();
        app.Settle();
        ReturnAt(ahead);
        ASSERT_EQ(pending.size(), 7);
        const qint64 scheduledAt = Now().toMSecsSinceEpoch();
        app.recording().schedulerCalls.clear();
        ReturnAt(putRight);
        const bool renewed = app.recording().schedulerCalls.contains("Schedule 0");
        const qint64 from = renewed ? Now().toMSecsSinceEpoch() : scheduledAt;
        EXPECT_EQ(QDateTime::fromMSecsSinceEpoch(from + pending[0].delayMs).toString("yyyy-MM-dd HH:mm"),
                  QString(putRight).left(10) + " 19:00")
            << putRight;
    }
}

// The player did the daily test while the device's clock ran a day ahead; the clock is then put right.
// The test stays locked until the day after the one on which it was done, so no reminder that it waits
// is to come before that day.
TEST_F(Notifications, AClockPutBackAfterTheDailyTestBringsNoReminderWhileItIsLocked)
{
    ReturnAt("2027-03-12T10:00");
    FinishTheDailyTest();
    app.Settle();
    const GamesManager& games = GamesManager::Instance();
    ASSERT_TRUE(games.dailyTestStepsDone());
    ASSERT_EQ(pending.size(), 7);
    const qint64 scheduledAt = Now().toMSecsSinceEpoch();
    ASSERT_EQ(QDateTime::fromMSecsSinceEpoch(scheduledAt + pending[0].delayMs).toString("yyyy-MM-dd HH:mm"),
              "2027-03-13 19:00");

    app.recording().schedulerCalls.clear();
    ReturnAt("2027-03-11T10:05");
    ASSERT_FALSE(games.dailyTestAvailable());
    const bool renewed = app.recording().schedulerCalls.contains("Schedule 0");
    const qint64 from = renewed ? Now().toMSecsSinceEpoch() : scheduledAt;
    ASSERT_EQ(pending.size(), 7);
    EXPECT_GE(QDateTime::fromMSecsSinceEpoch(from + pending[0].delayMs).toString("yyyy-MM-dd HH:mm"),
              QString("2027-03-13 19:00"))
        << "renewed: " << renewed;
}

// A stored time out of range, as a damaged preferences file holds it: the reminders are to come at the
// time that the notifications screen reads from it and shows, and none in the past.
TEST_F(Notifications, ADamagedTimeIsReadAlikeByTheScreenAndTheReminders)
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
    EXPECT_EQ(app.Text(HOURS) + ':' + app.Text(MINUTES), "19:59");
}

// A player signs out while his groceries list waits, which takes the list and its reminder away. When
// the groceries reminders are later switched off and on again, there is no wait to be reminded of.
TEST_F(Notifications, NoGroceriesReminderComesForAWaitThatWasTakenAway)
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
