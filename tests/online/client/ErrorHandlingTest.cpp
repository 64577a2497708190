/*
 * Plays scripted server replies to the running app and checks where each failure leaves the
 * player. A test supplies replies through Answer, sets off a request by opening a screen,
 * finishing a game, signing in or restarting, and then reads the alert. Closing that alert moves
 * the app on, so its text has to be read before ScreenAfterAlert is called. The tests cover
 * refusals with a code, replies that cannot be used, a server that hangs and one that is down.
 */
#include "gameflow/catalogue/GamesManager.h"
#include "games/Players.h"
#include "online/account/UserManager.h"
#include "support/ScriptedServerTest.h"

#include <QTest>

namespace zintari {

namespace {

using testing::HasSubstr;

class ErrorHandling : public ScriptedServerTest
{
protected:
    std::string Message() const { return app.Text("ContentPanel/MessageText").toStdString(); }

    // Closes the alert as a side effect, so it can be called once for each alert. The check on the
    // popup is an EXPECT because a function that returns a value cannot use ASSERT.
    QString ScreenAfterAlert()
    {
        EXPECT_EQ(app.popupName(), "AlertPopup");
        TapAndSettle("ButtonsPanel/CloseButton");
        return app.viewName();
    }

    // Code 1, for instance, gives
    // {"success":false,"error":{"title":"T","message":"M.","onError":1}}; the two braces at the
    // end close the error and the reply.
    void RefuseWith(int code)
    {
        Answer(R"({"success":false,"error":{"title":"T","message":"M.","onError":)" +
               QByteArray::number(code) + "}}");
    }
};

TEST_F(ErrorHandling, ARefusalsCodeChoosesTheScreenAfterTheAlert)
{
    // The server sends "M." every time; for codes 0, 1 and 2 the app adds the sentence that says
    // where it goes next. Codes 3 and 7 both leave the player on the screen he asked for. The
    // first entry fixes the tuple type that the other entries convert to.
    for (const auto& [code, message, screen] : {
             std::tuple{0, "M. Je gaat nu naar een scherm met meer informatie.", "ErrorView"},
             {1, "M. Je gaat nu terug naar het inlogscherm.", "LoginOptionsView"},
             {2, "M. Je gaat nu terug naar het hoofdmenu.", "MainMenuView"},
             {3, "M.", "GameStartView"},
             {4, "M.", "UpdateRequiredView"},
             {7, "M.", "GameStartView"},
         }) {
        SCOPED_TRACE(code);
        // Signs in again each round, since the round with code 1 ends on the login options.
        SignIn();
        RefuseWith(code);
        Open("GameStartView");
        EXPECT_EQ(Message(), message);
        EXPECT_EQ(ScreenAfterAlert(), screen);
    }
}

TEST_F(ErrorHandling, ARefusedScoreEndsTheGameWithItsOwnResult)
{
    Prefs().SetString("DailyTestGames", "Groceries TileSum Memory Tile Groceries");
    Prefs().SetString("DailyTestDateTime", "20270309");
    // Progress counts the finished steps, so 1 makes the second game in the list due, which is the
    // TileSum played below.
    Prefs().SetInt("DailyTestProgress", 1);
    SignIn();
    GamesManager& games = GamesManager::Instance();
    for (const auto& [inDailyTest, screen] : {std::pair{false, "GameEndView"}, {true, "DailyTestView"}}) {
        SCOPED_TRACE(inDailyTest);
        games.setInDailyTest(inDailyTest);
        StartGame("TileSum", 1);
        PlayTileSum(app, Answers::AllRight);
        Answer(REFUSED);
        // Outside the daily test the end screen sends a second request, for the statistics, and
        // that needs a reply of its own.
        if (!inDailyTest)
            Answer(R"({"success":true})");
        app.StepUntil([&] { return app.popupName() == "AlertPopup"; });
        app.Settle();
        EXPECT_EQ(Message(), "Nu niet.");
        EXPECT_EQ(ScreenAfterAlert(), screen);
        if (!inDailyTest) {
            EXPECT_EQ(app.Text("CenterPanel/GameEndItem_Total/ValuePanel/ValueText"), "1040");
        }
    }
    // The step that the server did not take is due again.
    EXPECT_EQ(games.dailyTestProgress(), 1);
    // This reads the screen that the last round left open, so the daily test has to stay the
    // second case of the loop.
    EXPECT_EQ(app.Text("BottomPanel/ContinueButton/Text"), "Doorgaan");
}

// Nothing of the game was saved, so the end screen shows the player's scores as the server has them, and
// says so instead of comparing with the top score; the next game is compared as usual.
TEST_F(ErrorHandling, ARefusedScoreClaimsNothingAboutTheTopScore)
{
    constexpr const char* GRAPH = "CenterPanel/GraphPanel/Graph/";
    SignIn();
    // The first round gives the end screen scores to draw; in the second the statistics are
    // refused as well.
    for (const char* statistics :
         {R"({"success":true,"highscore":1200,"recentScores":[{"score":1200},{"score":300}]})", REFUSED}) {
        SCOPED_TRACE(statistics);
        StartGame("TileSum", 1);
        PlayTileSum(app, Answers::AllRight);
        Answer(REFUSED);
        Answer(statistics);
        app.StepUntil([&] { return app.popupName() == "AlertPopup"; });
        app.Settle();
        EXPECT_EQ(ScreenAfterAlert(), "GameEndView");
        EXPECT_EQ(app.popupName(), "");
        // The last request is the one for the statistics, so it is sent even though the score
        // before it was refused.
        EXPECT_THAT(app.recording().requests.last().json.toStdString(), HasSubstr(R"("gametype":12)"));
        EXPECT_EQ(app.Text("CenterPanel/GameEndItem_Total/ValuePanel/ValueText"), "1040");
        EXPECT_EQ(app.Text("CenterPanel/FeedbackText"), "Deze score is niet opgeslagen.");
        // The graph gets time to appear first; checked too early, a missing marker would prove
        // nothing.
        app.Step(3);
        EXPECT_FALSE(app.Shows(GRAPH + QString("CurrentScoreMarker")));
        const bool known = statistics != REFUSED;
        EXPECT_EQ(app.Shows(GRAPH + QString("HighscoreMarker")), known);
        // With a top score of 1200 the axis marker reads 1300, and without any scores it falls
        // back to 1.
        EXPECT_EQ(app.Text(GRAPH + QString("MarkerY[1]/Text")), known ? "1300" : "1");
    }

    TapAndSettle("BottomPanel/RestartButton");
    PlayTileSum(app, Answers::AllRight);
    Answer(R"({"success":true,"highscore":1200,"scores":[{"score":1200}]})");
    StepUntilView("GameEndView");
    app.Settle();
    // The top score of 1200 less the 1040 just played leaves 160.
    EXPECT_EQ(app.Text("CenterPanel/FeedbackText"), "Je was slechts 160 verwijderd van je topscore.");
    app.Step(3);
    EXPECT_EQ(app.Text(GRAPH + QString("CurrentScoreMarker/Text")), "1040");
}

TEST_F(ErrorHandling, AStaleTokenLeadsToTheLoginOptionsWithoutAnAlert)
{
    // The reply has to be ready before the restart, because the app signs in with the stored
    // account as it starts. Code 3 shows an alert elsewhere, but not here.
    RefuseWith(3);
    RestartWithAccount();
    app.Settle();
    EXPECT_EQ(app.viewName(), "LoginOptionsView");
    EXPECT_EQ(app.popupName(), "");
    EXPECT_EQ(app.recording().requests.last().json,
              R"({"version":140,"user":{"id":7,"token":"t","isFacebookFriend":false}})");
}

// The server no longer takes the player's token, as when his password was changed on another device,
// and sends him to the login options. There his sign-in fails on the way: he is signed in to nothing,
// so the alert may not take him to the main menu as if he were.
TEST_F(ErrorHandling, AFailedSignInAfterTheTokenWasRefusedDoesNotLeadToTheMainMenu)
{
    SignIn();
    RefuseWith(1);
    Open("GameStartView");
    ASSERT_EQ(ScreenAfterAlert(), "LoginOptionsView");

    // The body is that of a good sign-in, so only the status of 500 makes this one fail.
    Answer(SIGNED_IN, 500);
    UserManager::Instance().Login({.email = "a@b.nl", .password = "geheim123"}, false);
    app.Step(1);
    EXPECT_EQ(ScreenAfterAlert(), "LoginOptionsView");
    EXPECT_FALSE(UserManager::Instance().currentUser());
}

TEST_F(ErrorHandling, ARefusalThatNamesNoScreenAtTheStartEndsOnTheLoginOptions)
{
    // Code 7 names no screen, and at the start there is none to stay on; both ways of closing the
    // alert must still lead somewhere.
    for (const bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey);
        RefuseWith(7);
        RestartWithAccount();
        app.Settle();
        ASSERT_EQ(app.popupName(), "AlertPopup");
        if (byBackKey)
            BackAndSettle();
        else
            TapAndSettle("ButtonsPanel/CloseButton");
        EXPECT_EQ(app.popupName(), "");
        EXPECT_EQ(app.viewName(), "LoginOptionsView");
    }
}

TEST_F(ErrorHandling, AUselessReplyAtTheStartIsReportedAtOnceAndEndsOnTheErrorScreen)
{
    // In turn: a good body with an error status, a failure without an error, a success without a
    // user, a body that is not JSON, and a user id sent as text.
    for (const auto& [body, status] : {std::pair{SIGNED_IN, 500},
                                       {R"({"success":false})", 200},
                                       {R"({"success":true,"token":"t"})", 200},
                                       {"<html>", 200},
                                       {R"({"success":true,"user":{"id":"7"},"token":"t"})", 200}}) {
        SCOPED_TRACE(body);
        Answer(body, status);
        RestartWithAccount();
        // One second is far less than the time-out, so the alert must come from the reply itself.
        app.Step(1);
        EXPECT_FALSE(app.locked());
        EXPECT_TRUE(Message().starts_with("Er is iets fout gegaan. Je gaat")) << Message();
        EXPECT_EQ(ScreenAfterAlert(), "ErrorView");
        EXPECT_FALSE(UserManager::Instance().currentUser());
    }
}

TEST_F(ErrorHandling, AHangingServerTimesOutAndItsLateReplyIsNotRead)
{
    Open("EmailLoginView");
    app.Tap("CenterPanel/EmailField");
    app.Type("a@b");
    app.Key(Qt::Key_Tab);
    app.Type("x");
    app.Key(Qt::Key_Return);
    // The app still waits after 7.6 seconds and has given up by 8.2.
    app.Step(7.6);
    EXPECT_TRUE(app.locked());
    app.Step(0.6);
    Answer(SIGNED_IN);
    // Runs the event loop for real time, so that the late reply can arrive before the check that
    // nobody was signed in.
    QTest::qWait(200);
    EXPECT_FALSE(UserManager::Instance().currentUser());
    EXPECT_EQ(ScreenAfterAlert(), "LoginOptionsView");
}

TEST_F(ErrorHandling, AServerThatIsDownCanBeRetriedAfterTheCoolDown)
{
    // Read before closing, as a closed listener reports port 0, and the server must come back on
    // the same port.
    const quint16 port = listener.serverPort();
    listener.close();
    RestartWithAccount();
    app.Settle();
    EXPECT_EQ(app.Text("HeaderPanel/HeaderText"), "Server onbereikbaar");
    EXPECT_EQ(ScreenAfterAlert(), "ErrorView");
    EXPECT_EQ(app.Text("BottomPanel/CooldownText"), "10s");
    TapAndSettle("BottomPanel/RetryButton");
    // The one request is that of the start: a tap during the cool-down sends nothing.
    EXPECT_EQ(app.recording().requests.size(), 1);

    app.Step(10);
    // Changes only how the failure is worded. It is not set back below, yet the retry succeeds
    // once the server listens again.
    app.recording().hasNetwork = false;
    TapAndSettle("BottomPanel/RetryButton");
    EXPECT_THAT(Message(), HasSubstr("geen internetverbinding"));
    EXPECT_EQ(ScreenAfterAlert(), "ErrorView");

    ASSERT_TRUE(listener.listen(QHostAddress::LocalHost, port));
    Answer(SIGNED_IN);
    app.Step(10);
    TapAndSettle("BottomPanel/RetryButton");
    EXPECT_EQ(app.viewName(), "MainMenuView");
}

TEST_F(ErrorHandling, AnOutdatedAppOffersTheStoreAndGuestPlay)
{
    SignIn();
    Open("UpdateRequiredView");
    TapAndSettle("BottomPanel/UpdateButton");
    EXPECT_EQ(app.recording().openedUrls.size(), 1);
    TapAndSettle("BottomPanel/PlayOfflineButton");
    EXPECT_EQ(app.viewName(), "MainMenuView");
    EXPECT_FALSE(UserManager::Instance().currentUser());
}

} // namespace

} // namespace zintari
