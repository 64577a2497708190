#include "gameflow/catalogue/GamesManager.h"
#include "games/Players.h"
#include "online/account/UserManager.h"
#include "support/ScriptedServerTest.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace zintari {

namespace {

constexpr const char* TAKEN = R"({"success":true})";
// As the fixture's, for the tables of cases.
constexpr const char* PLAYER_SIGNED_IN = R"({"success":true,"user":{"id":7},"token":"t"})";
constexpr const char* REFUSED_ON_THE_SCREEN = R"({"error":{"title":"Nee","message":"Nu niet.","onError":3}})";
constexpr const char* OTHER_PLAYER_SIGNED_IN = R"({"success":true,"user":{"id":8},"token":"u"})";
constexpr const char* REFUSED_TO_MAIN_MENU =
    R"({"error":{"title":"Nee","message":"Niet meer.","onError":2}})";
constexpr double A_MINUTE = 60;
constexpr double A_DAY = 24 * 60 * 60;

class DailyTotalOnTheWay : public ScriptedServerTest
{
protected:
    /// How often the test's total went out since `since`.
    qsizetype TotalsSentSince(qsizetype since)
    {
        return std::ranges::count_if(
            app.recording().requests.mid(since), [](const Recording::Request& request) {
                return request.path.endsWith("submitscore") &&
                       QJsonDocument::fromJson(request.json.toUtf8()).object()["gametype"].toInt() ==
                           static_cast<int>(Gametype::DAILY_TEST);
            });
    }

    /// Signs in with the last step of today's test due, and plays it to a score that the server takes,
    /// until the total of 3040 has gone out. Without a reply to it, its exchange hangs.
    void PlayTheLastStep(const char* totalReply = nullptr, int status = 200)
    {
        Prefs().SetString("DailyTestGames", "Groceries TileSum Memory Tile TileSum");
        Prefs().SetString("DailyTestDateTime", "20270309");
        Prefs().SetInt("DailyTestProgress", 4);
        Prefs().SetInt("DailyTestTotalScore", 2000);
        SignIn();
        GamesManager::Instance().setInDailyTest(true);
        const qsizetype since = app.recording().requests.size();
        StartGame("TileSum", 1);
        PlayTileSum(app, Answers::AllRight);
        Answer(R"({"success":true,"highscore":900})");
        if (totalReply)
            Answer(totalReply, status);
        app.StepUntil([&] { return TotalsSentSince(since) == 1; });
    }

    /// The total is sent, and its exchange hangs until the loading overlay times out, whose alert is
    /// closed. The exchange then ends unread.
    void LoseTheTotalOnTheWay()
    {
        PlayTheLastStep();
        app.StepUntil([&] { return app.popupName() == "AlertPopup"; });
        app.Settle();
        TapAndSettle("ButtonsPanel/CloseButton");
        Answer("", 503);
    }

    /// Whatever the last screen was, the player came through it without another alert.
    void ExpectQuietMainMenu()
    {
        EXPECT_EQ(app.viewName(), "MainMenuView");
        EXPECT_EQ(app.popupName(), "");
        EXPECT_FALSE(app.locked());
    }
};

// The server takes the last step's score and then hangs, as when it is paused or dies between the two
// requests. The total never reached it, yet the device holds the test as done until midnight.
TEST_F(DailyTotalOnTheWay, ATotalThatDidNotArriveIsSentAgain)
{
    Prefs().SetString("DailyTestGames", "Groceries TileSum Memory Tile TileSum");
    Prefs().SetString("DailyTestDateTime", "20270309");
    Prefs().SetInt("DailyTestProgress", 4);
    Prefs().SetInt("DailyTestTotalScore", 2000);
    SignIn();
    GamesManager& games = GamesManager::Instance();
    games.setInDailyTest(true);
    const qsizetype since = app.recording().requests.size();
    StartGame("TileSum", 1);
    PlayTileSum(app, Answers::AllRight);
    Answer(R"({"success":true,"highscore":900})");
    // No answer to the total: the loading overlay times out.
    app.StepUntil([&] { return app.popupName() == "AlertPopup"; });
    app.Settle();
    EXPECT_EQ(TotalsSentSince(since), 1);
    EXPECT_THAT(app.recording().requests.last().json.toStdString(), testing::HasSubstr(R"("score":3040)"));
    TapAndSettle("ButtonsPanel/CloseButton");
    EXPECT_EQ(app.viewName(), "MainMenuView");
    EXPECT_TRUE(games.dailyTestStepsDone());
    EXPECT_FALSE(games.dailyTestAvailable());

    // The hung exchange ends unread; the server is back, the next start signs in, and the total is
    // still owed to it.
    Answer("", 503);
    Answer(SIGNED_IN);
    Answer(R"({"success":true})");
    app.Restart(60);
    app.Settle();
    EXPECT_EQ(app.viewName(), "MainMenuView");
    EXPECT_EQ(TotalsSentSince(since), 2) << "the day's total of 3040 is never sent again";
    EXPECT_THAT(app.recording().requests.last().json.toStdString(), testing::HasSubstr(R"("score":3040)"));
}

// What became of the total when it was first sent, and who signs in at the next start and when. Either
// way a later start of the same player that day sends nothing more: what was owed has been sent and
// taken, or dropped.
struct FirstSending
{
    const char* name;
    /// The server's reply to the total; none when the exchange hangs until the overlay times out.
    const char* reply;
    int status;
    double secondsToNextStart;
    const char* signedInAtNextStart;
    bool sentAgain;
};

class DailyTotalAfterItsSending : public DailyTotalOnTheWay, public testing::WithParamInterface<FirstSending>
{};

TEST_P(DailyTotalAfterItsSending, IsSentAgainAtTheNextSignInOnlyWhileItIsOwedToThatPlayer)
{
    const FirstSending& sending = GetParam();
    if (sending.reply) {
        PlayTheLastStep(sending.reply, sending.status);
        app.Settle();
        if (app.popupName() == "AlertPopup")
            TapAndSettle("ButtonsPanel/CloseButton");
    } else {
        LoseTheTotalOnTheWay();
    }
    const qsizetype since = app.recording().requests.size();

    Answer(sending.signedInAtNextStart);
    Answer(TAKEN);
    app.Restart(sending.secondsToNextStart);
    app.Settle();
    ExpectQuietMainMenu();
    EXPECT_EQ(TotalsSentSince(since), sending.sentAgain ? 1 : 0);

    Answer(SIGNED_IN);
    RestartWithAccount();
    app.Settle();
    EXPECT_EQ(TotalsSentSince(since), sending.sentAgain ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DailyTotalAfterItsSending,
    testing::Values(
        FirstSending{"HungSameDayAndPlayer", nullptr, 0, A_MINUTE, PLAYER_SIGNED_IN, true},
        FirstSending{"ServerGoneAway", "", 503, A_MINUTE, PLAYER_SIGNED_IN, true},
        FirstSending{"UnreadableReply", "<html>Bad gateway</html>", 200, A_MINUTE, PLAYER_SIGNED_IN, true},
        FirstSending{"Taken", TAKEN, 200, A_MINUTE, PLAYER_SIGNED_IN, false},
        FirstSending{"RefusedOnTheScreen", REFUSED_ON_THE_SCREEN, 200, A_MINUTE, PLAYER_SIGNED_IN, false},
        FirstSending{"RefusedToTheMainMenu", REFUSED_TO_MAIN_MENU, 200, A_MINUTE, PLAYER_SIGNED_IN, false},
        FirstSending{"HungAndTheNextStartIsTomorrow", nullptr, 0, A_DAY, PLAYER_SIGNED_IN, false},
        FirstSending{"HungAndAnotherPlayerSignsIn", nullptr, 0, A_MINUTE, OTHER_PLAYER_SIGNED_IN, false}),
    [](const testing::TestParamInfo<FirstSending>& info) { return info.param.name; });

// What the total sent again at a sign-in hears. The player sees none of it, and goes on to the main
// menu as at any sign-in; only a total that the server did not answer is sent at the sign-in after.
struct SendingAgain
{
    const char* name;
    const char* reply;
    int status;
    bool owedAfter;
};

class DailyTotalSentAgain : public DailyTotalOnTheWay, public testing::WithParamInterface<SendingAgain>
{};

TEST_P(DailyTotalSentAgain, IsQuietAndStaysOwedOnlyWhenUnanswered)
{
    const SendingAgain& sending = GetParam();
    LoseTheTotalOnTheWay();
    const qsizetype since = app.recording().requests.size();

    Answer(SIGNED_IN);
    Answer(sending.reply, sending.status);
    app.Restart(A_MINUTE);
    app.Settle();
    ExpectQuietMainMenu();
    ASSERT_EQ(TotalsSentSince(since), 1);

    Answer(SIGNED_IN);
    Answer(TAKEN);
    app.Restart(A_MINUTE);
    app.Settle();
    EXPECT_EQ(TotalsSentSince(since), sending.owedAfter ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DailyTotalSentAgain,
    testing::Values(SendingAgain{"FailsAgain", "", 503, true}, SendingAgain{"Taken", TAKEN, 200, false},
                    SendingAgain{"Refused", REFUSED_ON_THE_SCREEN, 200, false},
                    SendingAgain{"RefusedToTheMainMenu", REFUSED_TO_MAIN_MENU, 200, false}),
    [](const testing::TestParamInfo<SendingAgain>& info) { return info.param.name; });

TEST_F(DailyTotalOnTheWay, SigningOutDropsIt)
{
    LoseTheTotalOnTheWay();
    UserManager& users = UserManager::Instance();
    users.Logout();
    app.Settle();
    const qsizetype since = app.recording().requests.size();

    Answer(SIGNED_IN);
    Answer(TAKEN);
    users.Login({.email = "a@b", .password = "x"}, false);
    app.Settle();
    EXPECT_EQ(app.viewName(), "MainMenuView");
    EXPECT_EQ(TotalsSentSince(since), 0);
}

// A typed sign-in while the total sent at the start still hangs: it is on its way once, and stays
// owed when that one fails.
TEST_F(DailyTotalOnTheWay, ASecondSignInWhileItIsOnTheWaySendsItNoSecondTime)
{
    LoseTheTotalOnTheWay();
    const qsizetype since = app.recording().requests.size();
    Answer(SIGNED_IN);
    app.Restart(A_MINUTE);
    app.Settle();
    ASSERT_EQ(TotalsSentSince(since), 1);

    AnswerNextToCome(SIGNED_IN);
    UserManager::Instance().Login({.email = "a@b", .password = "x"}, false);
    app.Settle();
    EXPECT_EQ(TotalsSentSince(since), 1);
    ExpectQuietMainMenu();

    Answer("", 503);
    Answer(SIGNED_IN);
    Answer(TAKEN);
    app.Restart(A_MINUTE);
    app.Settle();
    EXPECT_EQ(TotalsSentSince(since), 2);
}

} // namespace

} // namespace zintari
