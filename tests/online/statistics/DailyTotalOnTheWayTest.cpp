#include "gameflow/catalogue/GamesManager.h"
#include "games/Players.h"
#include "support/ScriptedServerTest.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace zintari {

namespace {

class DailyTotalOnTheWay : public ScriptedServerTest
{
protected:
    /// How often the test's total went out since `since`.
    qsizetype TotalsSentSince(qsizetype since)
    {
        return std::ranges::count_if(app.recording().requests.mid(since), [](const Recording::Request& request) {
            return request.path.endsWith("submitscore") &&
                   QJsonDocument::fromJson(request.json.toUtf8()).object()["gametype"].toInt() ==
                       static_cast<int>(Gametype::DAILY_TEST);
        });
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
}

} // namespace

} // namespace zintari
