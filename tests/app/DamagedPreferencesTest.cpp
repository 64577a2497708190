/*
 * Starts the app on damaged preferences and checks that it can still be played. The parameterised
 * test puts each odd value into one stored key at a time, restarts and opens the main screens, so
 * 24 keys by 8 values give 192 restarts. The second test cuts the file off in the middle of a
 * section and follows the notice that comes of it. Both change the file between two runs of the
 * app, so the state has to be stored before the damage is done.
 */
#include "gameflow/catalogue/GamesManager.h"
#include "games/memory/groceries/GroceriesManager.h"
#include "games/memory/groceries/GroceriesTimer.h"
#include "online/account/UserManager.h"
#include "support/OnlineTest.h"
#include "support/Warnings.h"
#include "support/harness/Inspection.h"

#include <QFile>

namespace zintari {

namespace {

// Each key also serves as the name of its test, so it has to be unique and made of letters, digits
// and underscores.
constexpr const char* STORED_KEYS[] = {"AcceptedPrivacyPolicy",
                                       "AudioEnabled",
                                       "CompletedGamesAmount",
                                       "CurrentLanguage",
                                       "DailyNotificationTime",
                                       "DailyNotificationsEnabled",
                                       "DailyTestDateTime",
                                       "DailyTestGames",
                                       "DailyTestProgress",
                                       "DailyTestTotalScore",
                                       "Difficulty_DailyTest_1",
                                       "Difficulty_Groceries_1",
                                       "GroceriesDailyTest",
                                       "GroceriesNotificationsEnabled",
                                       "GroceriesPractice",
                                       "GroceriesPracticeDateTime",
                                       "HasPlayed_Groceries",
                                       "LastUpdateDateTime",
                                       "LastViewedFeaturesVersion",
                                       "MaxDuration",
                                       "PromptedForRateApp",
                                       "RedactionalNotificationsEnabled",
                                       "UserID",
                                       "UserToken"};
// Every key gets all of these, whatever type it holds: 2147483647 is the largest 32-bit int, so
// adding one overflows, and 1e30 fits no 64-bit integer.
constexpr const char* DAMAGED_VALUES[] = {"",          "-7",        "2147483647", "1e30",
                                          "99:99 é\n", "Groceries", "Grocery1",   "99991231235959"};

class DamagedPreferencesTest : public OnlineTest, public testing::WithParamInterface<const char*>
{};

TEST_P(DamagedPreferencesTest, LeaveAnAppThatCanBePlayed)
{
    app.SelectGame("Groceries");
    GamesManager::Instance().PrepareDailyTest();
    GroceriesManager::Instance().PrepareNewGame();
    GroceriesManager::Instance().ScheduleGame();
    UserManager::Instance().setAcceptedPrivacyPolicy(true);
    const QString file = app.dataDir() + "/preferences.ini";
    // Also proves that the steps above left a file on disk, as copying a missing file fails.
    ASSERT_TRUE(QFile::copy(file, file + ".sound"));

    for (const char* value : DAMAGED_VALUES) {
        SCOPED_TRACE(value);
        // QFile::copy does not overwrite, so without this the damage of the previous value would
        // stay in the file.
        QFile::remove(file);
        QFile::copy(file + ".sound", file);
        Preferences(file).SetString(GetParam(), value);
        app.Restart();
        app.Settle();
        // A damaged time must not leave the player waiting longer than this bound.
        EXPECT_LE(GroceriesTimer::Instance().remainingTime(), 300);

        app.SelectGame("Groceries");
        for (const char* view :
             {"MainMenuView", "NotificationsView", "SelectGameView", "GameStartView", "CountDownView"})
            Open(view);
        // Some damage can leave nobody signed in, and the daily test is opened only with a current
        // user.
        if (UserManager::Instance().currentUser()) {
            Open("DailyTestView");
            Open("CountDownView");
        }
    }
}

TEST(DamagedPreferencesNoticeTest, ThePlayerIsToldOnceWhereTheOldFileWasKept)
{
    Harness app;
    UserManager::Instance().setAcceptedPrivacyPolicy(true);
    const QString file = app.dataDir() + "/preferences.ini";
    QFile damaged(file);
    ASSERT_TRUE(damaged.open(QFile::Append));
    // The section header never gets its closing bracket, while the lines before it stay whole.
    damaged.write("AudioEnabled=0\n[cut sh");
    damaged.close();

    // Has to exist before the restart, so that the warning given while the file is read is
    // counted.
    const CaughtWarnings warnings;
    app.Restart();
    const QQuickItem* notice = FindChild(Engine::Current().root(), "Canvas/NoticeBar/Text");
    app.Step(1);
    const QString copy = Prefs().setAsideAs();
    ASSERT_FALSE(copy.isEmpty());
    EXPECT_TRUE(IsShown(notice));
    EXPECT_THAT(TextOf(notice).toStdString(),
                testing::AllOf(testing::StartsWith("Je instellingen konden niet goed worden gelezen"),
                               testing::HasSubstr(copy.toStdString())));
    EXPECT_TRUE(UserManager::Instance().acceptedPrivacyPolicy()) << "what could be read is kept";
    EXPECT_EQ(warnings.messages.size(), 1);

    app.Restart();
    app.Step(1);
    EXPECT_FALSE(IsShown(FindChild(Engine::Current().root(), "Canvas/NoticeBar/Text")));
}

INSTANTIATE_TEST_SUITE_P(Keys, DamagedPreferencesTest, testing::ValuesIn(STORED_KEYS),
                         [](const auto& info) { return info.param; });

} // namespace

} // namespace zintari
