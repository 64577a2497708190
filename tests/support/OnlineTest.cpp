/*
 * Brings the app, connected to a real server process, to the states that online tests start from.
 * The constructor accepts the privacy policy and registers Anna, so a test begins signed in. The
 * offline helpers check each screen on the way, so that a wrong turn fails there.
 */
#include "support/OnlineTest.h"

#include "device/notifications/NotificationManager.h"
#include "gameflow/catalogue/GamesManager.h"
#include "online/account/UserManager.h"
#include "online/statistics/StatisticsManager.h"

namespace zintari {

OnlineTest::OnlineTest(const QStringList& serverArguments) : server(serverArguments)
{
    // On a busy machine hashing a password takes its time, and this server always answers.
    app.UseServer(server.url(), std::chrono::seconds(60));
    UserManager::Instance().setAcceptedPrivacyPolicy(true);
    NotificationManager::Instance().AcceptPrivacyPolicy();
    Register("Anna");
}

User OnlineTest::Register(const QString& name)
{
    UserManager::Instance().Register(
        {.username = name, .email = name + "@example.org", .password = PASSWORD});
    // This screen shows that the registration has been answered. The jump to the main menu skips
    // its questions, and value() throws if nobody is signed in.
    StepUntilView("OptionalInfoView");
    Open("MainMenuView");
    return UserManager::Instance().currentUser().value();
}

void OnlineTest::SignIn(const QString& name)
{
    UserManager::Instance().Login({.email = name + "@example.org", .password = PASSWORD}, false);
    app.Settle();
}

void OnlineTest::SubmitScore(const QString& gameId, int score)
{
    app.SelectGame(gameId);
    StatisticsManager::Instance().SubmitScore(GamesManager::Instance().selectedGame()->gametype(), score);
    app.Step(0);
}

void OnlineTest::StartWithTheServerOutOfReach(bool guestFromTheSignInChoices, double secondsLater)
{
    server.Kill();
    app.Restart(secondsLater);
    // An ASSERT in PlayOffline leaves only that function, so its failure has to be passed on here.
    ASSERT_NO_FATAL_FAILURE(PlayOffline());
    if (guestFromTheSignInChoices) {
        TapAndSettle("CenterPanel/DailyTestButton");
        TapAndSettle("ButtonsPanel/ConfirmButton");
        ASSERT_EQ(app.viewName(), "LoginOptionsView");
        TapAndSettle("CenterPanel/GuestButton");
    }
    ASSERT_EQ(app.viewName(), "MainMenuView");
}

void OnlineTest::StartWithTheStoredSignInRefused()
{
    // Only the token is replaced, by one that the server never gave out.
    Prefs().SetString("UserToken", "ingetrokken");
    app.Restart();
    app.Settle();
    ASSERT_EQ(app.viewName(), "LoginOptionsView");
}

void OnlineTest::PlayOffline()
{
    app.Settle();
    ASSERT_EQ(app.popupName(), "AlertPopup");
    TapAndSettle("ButtonsPanel/CloseButton");
    ASSERT_EQ(app.viewName(), "ErrorView");
    TapAndSettle("BottomPanel/PlayOfflineButton");
    ASSERT_EQ(app.viewName(), "MainMenuView");
}

} // namespace zintari
