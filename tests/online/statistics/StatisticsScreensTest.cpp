/*
 * Checks what the statistics pages and the end of a game show to the player, mostly by tapping
 * through the real views and comparing the texts of their rows. One plain test covers the choice
 * of ranking rows without starting the app. The others use either the server that keeps scores or
 * scripted replies, the latter where a refusal or an exact ranking is needed.
 */
#include "games/Players.h"
#include "online/statistics/HighscoresFriendsItem.h"
#include "support/OnlineTest.h"
#include "support/ScriptedServerTest.h"
#include "support/harness/FakeSignIn.h"

namespace zintari {

namespace {

using testing::ElementsAre;

constexpr const char* RANKING = "CenterPanel/HighscoresFriendsItem/ItemsPanel";

TEST(HighscoreList, ShowsTheTopAndThePlayersNeighbours)
{
    const QList<int> firstEight{0, 1, 2, 3, 4, 5, 6, 7};
    // Each case holds the number of entries, the player's index and the indices shown, counted
    // from 0. At most eight are shown: the top three and a window of five around the player. For
    // player 6 of 12 the window is 4 to 8; for player 11 it would run past the end, so it shifts
    // back to 7 to 11. Up to player 5 it joins the top three, giving simply the first eight.
    const std::tuple<int, int, QList<int>> cases[] = {
        {1, 0, {0}},
        {8, 7, firstEight},
        {12, 0, firstEight},
        {12, 5, firstEight},
        {12, 6, {0, 1, 2, 4, 5, 6, 7, 8}},
        {12, 11, {0, 1, 2, 7, 8, 9, 10, 11}},
    };
    for (const auto& [count, player, shown] : cases)
        EXPECT_EQ(HighscoresFriendsItem::LimitHighscoresToDisplay(count, player), shown)
            << count << ' ' << player;
}

using StatisticsScreens = OnlineTest;

TEST_F(StatisticsScreens, PagesRunFromTheFirstGameToTheDailyTest)
{
    SubmitScore("Memory", 700);
    TapAndSettle("CenterPanel/StatisticsButton");
    TapAndSettle(
        "CenterPanel/ScrollContentPanel/StatisticsCategoryItem[0]/ItemsPanel/SelectStatisticsItem[1]");
    EXPECT_EQ(app.Text("TopBar/HeaderText"), "Zoekplaatje");
    EXPECT_THAT(Rows(RANKING), ElementsAre("1. Anna 700"));
    EXPECT_THAT(Rows("CenterPanel/PercentagesPanel"),
                ElementsAre("Beter dan ?\?% van je vrienden", "Beter dan ?\?% van jouw leeftijd"));
    EXPECT_TRUE(app.Shows("CenterPanel/HighscoresFriendsItem/NoFriendsText"));

    // The page opened is the second, so one tap reaches the first page and the other must do
    // nothing. Likewise the last of the 15 taps on Next finds no further page.
    for (int tap = 0; tap < 2; ++tap)
        TapAndSettle("ButtonPanel/PrevButton");
    EXPECT_THAT(Rows(RANKING), ElementsAre("1. Anna 0"));
    for (int tap = 0; tap < 15; ++tap)
        TapAndSettle("ButtonPanel/NextButton");
    EXPECT_EQ(app.Text("TopBar/HeaderText"), "Dagelijkse test");
    // One view for opening, one for the single step back and 14 for the steps forward. Taps at
    // either end are not tracked.
    EXPECT_EQ(app.recording().Tracked("trackView").filter("statistieken/").size(), 1 + 1 + 14);

    TapAndSettle("TopBar/BackButton");
    EXPECT_EQ(app.viewName(), "SelectStatisticsView");
}

// The server's high score of 0 stands for none as well: a first game of a kind matches no top score, and
// improves none. A second game without points does match the first.
TEST_F(StatisticsScreens, TheFirstGameOfAKindClaimsNoTopScore)
{
    // Both rounds score 0. The first has no earlier score to compare with, while in the second 0
    // equals 0 and counts as a tie.
    for (const char* feedback : {"Je eerste score in dit spel. Kun je hem verbeteren?",
                                 "Goed bezig! Je hebt je topscore geëvenaard."}) {
        StartGame("Memory", 1);
        PlayMemory(app, Answers::AllWrong);
        StepUntilView("GameEndView");
        app.Settle();
        ASSERT_EQ(app.Text("CenterPanel/GameEndItem_Total/ValuePanel/ValueText"), "0");
        EXPECT_EQ(app.Text("CenterPanel/FeedbackText"), feedback);
    }
    // A game with points, but the first of its kind, gets the same text as the first round above:
    // there is no top score yet to improve.
    StartGame("TileSum", 1);
    PlayTileSum(app, Answers::AllRight);
    StepUntilView("GameEndView");
    app.Settle();
    EXPECT_EQ(app.Text("CenterPanel/FeedbackText"), "Je eerste score in dit spel. Kun je hem verbeteren?");
}

using ScriptedStatisticsScreens = ScriptedServerTest;

TEST_F(ScriptedStatisticsScreens, ARefusedPageDoesNotDoubleTheRowsOfTheNext)
{
    QByteArray reply =
        R"({"success":true,"highscore":25,"friendScores":[{"user":{"id":1},"score":{"score":5}})";
    // Ten friends with 10 to 100 points join the one with 5. With the player's own 25 that makes
    // twelve entries, enough to leave a gap in the ranking.
    for (int score = 10; score <= 100; score += 10)
        reply += R"(,{"user":{"username":"Bert met de lange naam"},"score":{"score":)" +
                 QByteArray::number(score) + "}}";
    reply += "]}";

    SignIn();
    Answer(reply);
    Open("GameStatisticsView");
    Answer(REFUSED);
    TapAndSettle("ButtonPanel/NextButton");
    BackAndSettle();
    Answer(reply);
    TapAndSettle("ButtonPanel/NextButton");
    // The player is ninth, so the rows are the top three, an empty row for the gap, and 7 to 11.
    // The friend with 5 points is twelfth and falls outside. Names are cut after 16 characters;
    // the player and that friend have none, hence the two spaces in "9.  25".
    EXPECT_THAT(Rows(RANKING), ElementsAre("1. Bert met de lang... 100", "2. Bert met de lang... 90",
                                           "3. Bert met de lang... 80", "", "7. Bert met de lang... 40",
                                           "8. Bert met de lang... 30", "9.  25",
                                           "10. Bert met de lang... 20", "11. Bert met de lang... 10"));
    // Three pages were asked for, but the refused one does not count as viewed.
    EXPECT_EQ(app.recording().Tracked("trackView").filter("statistieken/").size(), 2);
}

TEST_F(ScriptedStatisticsScreens, FacebookIsAskedForFriendsAtTheFirstPageOnly)
{
    SignIn();
    FakeFacebook& facebook = FakeFacebook::Install();
    facebook.token = {"token", {"user_friends"}};
    Answer(R"({"success":true})");
    app.Show("GameStatisticsView");
    facebook.Reply({.result = {{"data", QVariantList{QVariantMap{{"id", "42"}}}}}});
    app.Settle();
    Answer(R"({"success":true})");
    TapAndSettle("ButtonPanel/NextButton");
    // Still one call after the second page, yet its request carries the friend's id: the answer is
    // kept and reused. Facebook gives the id as text, and it is sent as a number.
    EXPECT_EQ(facebook.calls.size(), 1);
    EXPECT_TRUE(app.recording().requests.last().json.contains(R"("facebookIds":[42])"));
}

} // namespace

} // namespace zintari
