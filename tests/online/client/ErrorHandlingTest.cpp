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

    QString ScreenAfterAlert()
    {
        EXPECT_EQ(app.popupName(), "AlertPopup");
        TapAndSettle("ButtonsPanel/CloseButton");
        return app.viewName();
    }

    void RefuseWith(int code)
    {
        Answer(R"({"success":false,"error":{"title":"T","message":"M.","onError":)" +
               QByteArray::number(code) + "}}");
    }
};

TEST_F(ErrorHandling, ARefusalsCodeChoosesTheScreenAfterTheAlert)
{
    SignIn();
    for (const auto& [code, message, screen] : {
             std::tuple{0, "M. Je gaat nu naar een scherm met meer informatie.", "ErrorView"},
             {1, "M. Je gaat nu terug naar het inlogscherm.", "LoginOptionsView"},
             {2, "M. Je gaat nu terug naar het hoofdmenu.", "MainMenuView"},
             {3, "M.", "GameStartView"},
             {4, "M.", "UpdateRequiredView"},
             {7, "M.", "GameStartView"},
         }) {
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
    Prefs().SetInt("DailyTestProgress", 1);
    SignIn();
    GamesManager& games = GamesManager::Instance();
    for (const auto& [inDailyTest, screen] : {std::pair{false, "GameEndView"}, {true, "DailyTestView"}}) {
        SCOPED_TRACE(inDailyTest);
        games.setInDailyTest(inDailyTest);
        StartGame("TileSum", 1);
        PlayTileSum(app, Answers::AllRight);
        Answer(REFUSED);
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
    EXPECT_EQ(app.Text("BottomPanel/ContinueButton/Text"), "Doorgaan");
}

TEST_F(ErrorHandling, AStaleTokenLeadsToTheLoginOptionsWithoutAnAlert)
{
    RefuseWith(3);
    RestartWithAccount();
    app.Settle();
    EXPECT_EQ(app.viewName(), "LoginOptionsView");
    EXPECT_EQ(app.popupName(), "");
    EXPECT_EQ(app.recording().requests.last().json,
              R"({"version":140,"user":{"id":7,"token":"t","isFacebookFriend":false}})");
}

TEST_F(ErrorHandling, ARefusalThatNamesNoScreenAtTheStartEndsOnTheLoginOptions)
{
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
    for (const auto& [body, status] : {std::pair{SIGNED_IN, 500},
                                       {R"({"success":false})", 200},
                                       {R"({"success":true,"token":"t"})", 200},
                                       {"<html>", 200},
                                       {R"({"success":true,"user":{"id":"7"},"token":"t"})", 200}}) {
        SCOPED_TRACE(body);
        Answer(body, status);
        RestartWithAccount();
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
    app.Step(7.6);
    EXPECT_TRUE(app.locked());
    app.Step(0.6);
    Answer(SIGNED_IN);
    QTest::qWait(200);
    EXPECT_FALSE(UserManager::Instance().currentUser());
    EXPECT_EQ(ScreenAfterAlert(), "LoginOptionsView");
}

TEST_F(ErrorHandling, AServerThatIsDownCanBeRetriedAfterTheCoolDown)
{
    const quint16 port = listener.serverPort();
    listener.close();
    RestartWithAccount();
    app.Settle();
    EXPECT_EQ(app.Text("HeaderPanel/HeaderText"), "Server onbereikbaar");
    EXPECT_EQ(ScreenAfterAlert(), "ErrorView");
    EXPECT_EQ(app.Text("BottomPanel/CooldownText"), "10s");
    TapAndSettle("BottomPanel/RetryButton");
    EXPECT_EQ(app.recording().requests.size(), 1);

    app.Step(10);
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
