/*
 * Drives the `StatisticsManager` singleton through a running app and checks what it sends and what
 * it holds once replies are in. The `OnlineStatistics` tests play against a server that keeps
 * accounts and scores, while the `ScriptedStatistics` tests queue the replies themselves with
 * `Answer`, in the order in which the requests will use them. Requests are sent asynchronously, so
 * a test steps or settles the app before it reads results. Both kinds look into the app's
 * recording of requests to see which scores really left the device.
 */
#include "online/statistics/StatisticsManager.h"
#include "gameflow/catalogue/GamesManager.h"
#include "online/account/UserManager.h"
#include "online/friends/FriendsManager.h"
#include "online/wire/QuorvanUtils.h"
#include "support/OnlineTest.h"
#include "support/ScriptedServerTest.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

namespace zintari {

namespace {

QList<int> ValuesOf(const QList<Score>& scores)
{
    QList<int> values;
    for (const Score& score : scores)
        values.append(score.score);
    return values;
}

// `statistics` is the one shared instance, so a score submitted by a helper is visible through it
// at once. `SubmittedSince` looks at what went out, `MemoryScores` at what the server gives back.
class OnlineStatistics : public OnlineTest
{
protected:
    void Submit(int score) { SubmitScore(QLatin1String("Memory"), score); }

    /// The scores that were sent since `since`, each as "<gametype> <score> <hash>".
    QStringList SubmittedSince(qsizetype since)
    {
        QStringList submitted;
        // `since` is the number of requests recorded before the action under test, and so the
        // index of the first new one. If nothing was sent, `mid` yields an empty list.
        for (const Recording::Request& request : app.recording().requests.mid(since)) {
            if (request.path.endsWith("submitscore")) {
                const QJsonObject body = QJsonDocument::fromJson(request.json.toUtf8()).object();
                // A member that is absent from the body reads as 0 or as an empty string, so an
                // incomplete request still yields an entry and fails the comparison instead of
                // vanishing from it.
                submitted.append(QStringLiteral("%1 %2 %3")
                                     .arg(body["gametype"].toInt())
                                     .arg(body["score"].toInt())
                                     .arg(body["hash"].toString()));
            }
        }
        return submitted;
    }

    QList<int> MemoryScores()
    {
        // This only starts the request; without the step after it, `recentScores` would still show
        // the previous reply.
        statistics.GetGameStatistics(Gametype::MEMORY);
        app.Step(0);
        return ValuesOf(statistics.recentScores());
    }

    StatisticsManager& statistics = StatisticsManager::Instance();
};

TEST_F(OnlineStatistics, ScoresComeBackOldestFirstAndAreComparedWithFriends)
{
    Submit(30);
    // A single score is padded in front with a 0 to make two entries. From two scores on nothing
    // is added, as the three below show.
    EXPECT_EQ(ValuesOf(statistics.recentScores()), QList({0, 30}));
    Submit(10);
    Submit(20);
    EXPECT_EQ(ValuesOf(statistics.recentScores()), QList({30, 10, 20}));
    // The last game scored 20, and the best before it was the 30.
    EXPECT_EQ(statistics.prevHighscore(), 30);

    // Registering makes Bert the current account, so the 5 becomes his. Anna has to sign in again
    // before she can look him up.
    Register("Bert");
    Submit(5);
    SignIn("Anna");
    FriendsManager& friends = FriendsManager::Instance();
    friends.FindFriendCandidate("ber");
    app.Step(0);
    ASSERT_EQ(friends.friendCandidates().size(), 1);
    friends.setComparisonFriend(friends.friendCandidates().first());
    friends.AddFriend(*friends.comparisonFriend());
    app.Step(0);
    statistics.GetFriendStatisticsComparison();
    statistics.GetGameStatistics(Gametype::MEMORY);
    app.Step(0);
    EXPECT_EQ(statistics.highscoresFriend()[Gametype::MEMORY].score, 5);
    // Anna's best of 30 beats the 5 of her only friend: 1 out of 1 is 100 %.
    EXPECT_EQ(statistics.friendsPercentage(), 100);

    friends.RemoveFriend(*friends.comparisonFriend());
    app.Step(0);
    statistics.GetGameStatistics(Gametype::MEMORY);
    app.Step(0);
    // Without friends there is nothing to divide by, and -1 marks the percentage as absent, as
    // distinct from a real 0 %.
    EXPECT_EQ(statistics.friendsPercentage(), -1);
}

// A guest's scores reach nobody while he plays, and go, oldest first, to the account that signs in next
// in this run; the next guest's go to the next account.
TEST_F(OnlineStatistics, AGuestsScoresGoToTheAccountThatSignsInNext)
{
    // Builds an entry in the format of `SubmittedSince`. The hash depends on the user's id, so a
    // score sent in the name of another account would not match.
    const auto hashed = [](const User& user, Gametype gametype, int score) {
        return QStringLiteral("%1 %2 %3")
            .arg(static_cast<int>(gametype))
            .arg(score)
            .arg(QuorvanUtils::GenerateHash(user, score));
    };
    UserManager& users = UserManager::Instance();
    // Copied before the offline session begins, because the hashes expected further down need her
    // id.
    const User anna = users.currentUser().value();
    users.StartOfflineSession();
    app.Settle();
    // Counted after settling, so that requests caused by the switch itself are not taken for
    // submissions.
    qsizetype sent = app.recording().requests.size();
    Submit(30);
    SubmitScore("Tile", 70);
    Submit(50);
    EXPECT_EQ(app.recording().requests.size(), sent);

    SignIn("Anna");
    EXPECT_EQ(app.viewName(), "MainMenuView");
    // The order is that of play across all games: the Tile score stays between the two Memory
    // scores.
    EXPECT_EQ(SubmittedSince(sent),
              QStringList({hashed(anna, Gametype::MEMORY, 30), hashed(anna, Gametype::TILE, 70),
                           hashed(anna, Gametype::MEMORY, 50)}));
    EXPECT_EQ(MemoryScores(), QList({30, 50}));
    EXPECT_EQ(statistics.highscore(), 50);

    users.StartOfflineSession();
    Submit(5);
    sent = app.recording().requests.size();
    const User bert = Register("Bert");
    // Just the 5 goes out, so the three scores already delivered to Anna have left the queue and
    // are not sent again.
    EXPECT_EQ(SubmittedSince(sent), QStringList({hashed(bert, Gametype::MEMORY, 5)}));
    EXPECT_EQ(MemoryScores(), QList({0, 5}));
    SignIn("Anna");
    EXPECT_EQ(MemoryScores(), QList({30, 50}));

    // They are kept for this run only.
    users.StartOfflineSession();
    Submit(40);
    sent = app.recording().requests.size();
    app.Restart();
    app.Settle();
    // Reaching the menu shows that the start has completed, so the empty list below does not
    // merely mean that the app had not got that far.
    EXPECT_EQ(app.viewName(), "MainMenuView");
    EXPECT_EQ(SubmittedSince(sent), QStringList());
}

TEST_F(OnlineStatistics, TheDailyTestAdvancesOnRepliesAndEndsWithItsTotal)
{
    GamesManager& games = GamesManager::Instance();
    games.PrepareDailyTest();
    games.setInDailyTest(true);
    games.setDailyTestProgress(3);
    // A spy records signals only from its construction on, so it has to exist before the first
    // submission.
    const QSignalSpy submitted(&statistics, &StatisticsManager::OnScoreSubmitted);

    server.Kill();
    Submit(1);
    // No reply came, so the step does not count and the progress stays at 3.
    EXPECT_EQ(games.dailyTestProgress(), 3);
    server.Restart();
    Submit(2000);
    Submit(1500);
    EXPECT_EQ(submitted.size(), 2);
    // The total is 2000 + 1500 = 3500; the 1 that never reached the server is not in it. The 0 in
    // front is padding.
    EXPECT_EQ(ValuesOf(statistics.dailyTestRecentScores()), QList({0, 3500}));
    EXPECT_TRUE(games.dailyTestDifficultyIncreased());
    EXPECT_EQ(statistics.completedGamesAmount(), 3);
}

using ScriptedStatistics = ScriptedServerTest;

TEST_F(ScriptedStatistics, OddRepliesAreReadSoundly)
{
    StatisticsManager& statistics = StatisticsManager::Instance();
    // One tie in eight is 12.5 %; the entry without a user does not count.
    Answer(R"({"success":true,"highscore":5,"recentScores":null,"friendScores":[)" +
           QByteArray(R"({"user":{},"score":{"score":6}},)").repeated(7) +
           R"({"score":{"score":1}},{"user":{},"score":{"score":5}}]})");
    statistics.GetGameStatistics(Gametype::TILE);
    app.Step(0);
    // A tie counts as beaten, the seven scores of 6 do not: 1 of 8 is 12.5, which becomes 12. Were
    // the entry without a user counted, it would be 2 of 9, or 22.
    EXPECT_EQ(statistics.friendsPercentage(), 12);
    EXPECT_EQ(statistics.agePercentage(), -1);
    // A null list gives the same two padded entries as an empty one.
    EXPECT_EQ(ValuesOf(statistics.recentScores()), QList({0, 0}));

    Answer(
        R"({"success":true,"myScores":[{"gametype":9,"score":1},{"gametype":9,"score":8},{"gametype":9,"score":3}]})");
    statistics.GetFriendStatisticsComparison();
    app.Step(0);
    // Of several entries for one game the highest is kept, neither the first (1) nor the last (3).
    EXPECT_EQ(statistics.highscoresPlayer()[Gametype::TILE].score, 8);
}

TEST_F(ScriptedStatistics, AGuestsScoreThatIsRefusedAtTheSignInIsDroppedWithoutAnAlert)
{
    SignIn();
    UserManager& users = UserManager::Instance();
    users.StartOfflineSession();
    app.Settle();
    app.SelectGame("Memory");
    StatisticsManager& statistics = StatisticsManager::Instance();
    for (const int score : {10, 20, 30})
        statistics.SubmitScore(Gametype::MEMORY, score);

    // The first reply is for the sign-in, the next three are for the guest's scores in the order
    // 10, 20, 30. The two refusals differ in form, and neither may stop the score after it.
    Answer(SIGNED_IN);
    Answer(R"({"error":{"title":"Score ongeldig","message":"Nee.","onError":2}})");
    Answer(REFUSED);
    Answer(R"({"success":true})");
    users.Login({.email = "a@b", .password = "x"}, false);
    app.Settle();
    EXPECT_EQ(app.popupName(), "");
    EXPECT_EQ(app.viewName(), "MainMenuView");
    // The whole recording can be counted, since nothing was submitted before the guest played.
    EXPECT_EQ(std::ranges::count_if(app.recording().requests,
                                    [](const auto& request) { return request.path.endsWith("submitscore"); }),
              3);
}

// The first of a guest's scores fails on the way at his sign-in; another player then signs in on the
// same device in the same run.
TEST_F(ScriptedStatistics, AGuestsScoresThatFailedAtTheSignInGoToNoLaterAccount)
{
    SignIn();
    UserManager& users = UserManager::Instance();
    users.StartOfflineSession();
    app.Settle();
    app.SelectGame("Memory");
    for (const int score : {10, 20})
        StatisticsManager::Instance().SubmitScore(Gametype::MEMORY, score);
    const auto scoresSentSince = [this](qsizetype since) {
        return std::ranges::count_if(app.recording().requests.mid(since), [](const auto& request) {
            return request.path.endsWith("submitscore");
        });
    };

    Answer(SIGNED_IN);
    // Answers the score of 10 with a failure instead of a refusal. Unlike a refusal, this raises
    // an alert and ends the sending, so the 20 is never tried and the count below is 1.
    Answer("", 500);
    qsizetype since = app.recording().requests.size();
    users.Login({.email = "a@b", .password = "x"}, false);
    app.Settle();
    ASSERT_EQ(app.popupName(), "AlertPopup");
    TapAndSettle("ButtonsPanel/CloseButton");
    EXPECT_EQ(scoresSentSince(since), 1);

    users.Logout();
    app.Settle();
    Answer(R"({"success":true,"user":{"id":8},"token":"u"})");
    Answer(R"({"success":true})");
    since = app.recording().requests.size();
    users.Login({.email = "b@b", .password = "y"}, false);
    app.Settle();
    // Without this check the count of 0 would also hold if the second sign-in had simply failed.
    ASSERT_EQ(users.currentUser()->id, 8);
    EXPECT_EQ(scoresSentSince(since), 0);
}

TEST_F(ScriptedStatistics, ARefusedDailyTotalStillEndsTheLastStep)
{
    SignIn();
    app.SelectGame("Memory");
    GamesManager& games = GamesManager::Instance();
    games.PrepareDailyTest();
    games.setInDailyTest(true);
    games.setDailyTestProgress(4);
    games.setTotalDailyTestScore(300);
    StatisticsManager& statistics = StatisticsManager::Instance();
    const QSignalSpy submitted(&statistics, &StatisticsManager::OnScoreSubmitted);

    // The last step sends two requests: the game's own score, which is accepted, and then the
    // day's total, which is refused.
    Answer(R"({"success":true,"highscore":9})");
    Answer(REFUSED);
    statistics.SubmitScore(Gametype::MEMORY, 200);
    app.StepUntil([&] { return app.popupName() == "AlertPopup"; });
    app.Settle();
    // The signal is held back while the alert is open and comes once it is closed, so whatever
    // waits for it does not move on underneath the message.
    EXPECT_EQ(submitted.size(), 0);
    EXPECT_EQ(app.Text("ContentPanel/MessageText"), "Nu niet.");
    TapAndSettle("ButtonsPanel/CloseButton");
    EXPECT_EQ(submitted.size(), 1);
    // 300 from the earlier steps plus 200 makes 500, which is listed even though the server
    // refused it.
    EXPECT_EQ(ValuesOf(statistics.dailyTestRecentScores()), QList({0, 500}));
}

} // namespace

} // namespace zintari
