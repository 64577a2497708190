/*
 * Checks what the server answers about scores: the reply to a submission, recent and highest
 * scores, the limits on what it takes, the comparison with players of the same decade of birth,
 * and what is shown of friends. Most tests go through requests only. Those that need hundreds of
 * players write them straight into the database and then ask the server as usual.
 */
#include "server/ApiFixture.h"

namespace zintari::server {

namespace {

using testing::ElementsAre;

class ServerStatistics : public ApiFixture
{
protected:
    GetGameStatsResult Stats(const User& user)
    {
        return Send(user, GetGameStatsRequest{.gametype = Gametype::TILE});
    }
    std::optional<int> Percent(const User& user) { return Stats(user).betterThanAgeCategoryPercent; }

    /// Player `speler<number>`, straight into the database, with a best score of `score` at Tegelspel.
    static int StoreScoredPlayer(Transaction& transaction, int number, int score)
    {
        // Padded to three digits, so that 7 becomes speler007 and the names sort in the order of
        // the numbers.
        const int id = StorePlayer(transaction, QString("speler%1").arg(number, 3, 10, QChar('0')));
        transaction.Run("INSERT INTO best_scores (user_id, gametype, score, played_at) VALUES (?, ?, ?, 0)",
                        id, qToUnderlying(Gametype::TILE), score);
        return id;
    }

    static std::vector<int> Values(const QList<Score>& scores)
    {
        std::vector<int> values;
        std::ranges::transform(scores, std::back_inserter(values), &Score::score);
        return values;
    }

    // Registered while the fixture is constructed, after the base class and before SetUp.
    const User _anna = Register("Anna", 1950);
};

TEST_F(ServerStatistics, ASubmissionIsAnsweredWithWhatCameBeforeIt)
{
    // The reply leaves out the score just handed in: the list is empty and the high score is 0,
    // not 500.
    EXPECT_EQ(WriteJson(Submit(_anna, 500)), R"({"success":true,"scores":[],"highscore":0})");
    for (int score = 1; score <= 11; ++score)
        Submit(_anna, score);
    Submit(_anna, 9000, Gametype::DAILY_TEST);

    const SubmitScoreResult result = Submit(_anna, 600);
    // Nine earlier scores, newest first, which make ten with the new one. The 500 is too old for
    // the list but still counts as the high score, and the 9000 belongs to another game.
    EXPECT_THAT(Values(result.scores), ElementsAre(11, 10, 9, 8, 7, 6, 5, 4, 3));
    EXPECT_EQ(result.scores.value(0), (Score{11, Gametype::TILE, QDateTime({2027, 3, 9}, {0, 0}, Qt::UTC)}));
    EXPECT_EQ(result.highscore, 500);
    EXPECT_THAT(Values(Stats(_anna).recentScores), ElementsAre(600, 11, 10, 9, 8, 7, 6, 5, 4, 3));
    EXPECT_EQ(Send(_anna, GetHighscoreRequest{.gametype = Gametype::TILE}).highscore, 600);
}

TEST_F(ServerStatistics, AScoreAboveTheHighestThatItsGameCanGiveIsRefusedAndNotStored)
{
    // The hash fits the score that is sent, so a refusal is about the score and not about the
    // hash.
    const auto submit = [&](int score, Gametype gametype) {
        return SendFrom("127.0.8.1", _anna,
                        SubmitScoreRequest{.gametype = gametype,
                                           .score = score,
                                           .hash = QuorvanUtils::GenerateHash(_anna, score)});
    };
    EXPECT_EQ(HighestScore(Gametype::CORRECTION), 2704);
    for (int kind = 1; kind <= qToUnderlying(Gametype::LAST); ++kind) {
        const auto gametype = static_cast<Gametype>(kind);
        SCOPED_TRACE(kind);
        EXPECT_TRUE(Refused(submit(HighestScore(gametype) + 1, gametype), Refusals::BAD_SCORE));
        EXPECT_TRUE(Refused(submit(std::numeric_limits<int>::max(), gametype), Refusals::BAD_SCORE));
        EXPECT_TRUE(submit(HighestScore(gametype), gametype).success);
        // The limit itself is taken. That it is now the high score also shows that the two higher
        // scores before it were not stored.
        EXPECT_EQ(Send(_anna, GetHighscoreRequest{.gametype = gametype}).highscore, HighestScore(gametype));
    }
}

TEST_F(ServerStatistics, ABadHashKindOrScoreIsRefusedAndNotStored)
{
    // The hash was made for a score of 1, while the request claims 999.
    const SubmitScoreRequest altered{
        .gametype = Gametype::TILE, .score = 999, .hash = QuorvanUtils::GenerateHash(_anna, 1)};
    for (const Result& result : {Send(_anna, altered), Submit(_anna, -1), Submit(_anna, 5, Gametype{0}),
                                 Submit(_anna, 5, Gametype{18})})
        EXPECT_EQ(result.error.value().onError, 2);
    EXPECT_TRUE(Stats(_anna).recentScores.isEmpty());
}

TEST_F(ServerStatistics, AKindTakesFiveHundredScoresADayFromOnePlayer)
{
    // Else one account could fill the disk, for every player, as fast as the server stores.
    const auto submitMany = [&](int count) {
        // The scores run from 0 to 99 and start again, as only their number matters here.
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE(Submit(_anna, i % 100).success) << i;
    };
    submitMany(250);
    _now += std::chrono::hours(12);
    submitMany(250);
    // It is now 23 hours after the first 250 scores, so all 500 still count.
    _now += std::chrono::hours(11);
    EXPECT_TRUE(Refused(Submit(_anna, 1), Refusals::TOO_MANY_SCORES));
    EXPECT_TRUE(Submit(_anna, 1, Gametype::CORRECTION).success) << "another kind has its own day";
    EXPECT_TRUE(Submit(Register("Bert"), 1).success) << "and another player his own";

    // After 24 hours the first 250 no longer count but the second 250 do, which leaves room for
    // exactly 250 more. A count that began anew each day would have taken 500.
    _now += std::chrono::hours(1);
    submitMany(250);
    EXPECT_TRUE(Refused(Submit(_anna, 1), Refusals::TOO_MANY_SCORES));
}

// An older version let a player befriend any number of others. His share of friends beaten is worked
// out from the friends' best scores in the reply, so those must be all of them, or at least a fair part.
TEST_F(ServerStatistics, AnOlderListOfMoreFriendsThanTheMostGivesTheirScoresFairly)
{
    constexpr int FRIENDS = 300;
    Database database = OpenDatabase();
    Transaction transaction(database);
    for (int i = 1; i <= FRIENDS; ++i) {
        // Odd numbers score 1 to 299 and even ones 302 to 600, so a score of 300 beats 150 of the
        // 300 friends.
        const int id = StoreScoredPlayer(transaction, i, i % 2 ? i : FRIENDS + i);
        transaction.Run("INSERT INTO friends (user_id, friend_id) VALUES (?, ?)", _anna.id, id);
    }
    // The server has its own connection and does not see the rows before they are committed.
    transaction.Commit();
    // Every other friend, by name, is beaten.
    ASSERT_TRUE(Submit(_anna, FRIENDS).success);

    const QList<UserScore> friends = Stats(_anna).friendScores;
    const auto beaten =
        std::ranges::count_if(friends, [](const UserScore& entry) { return entry.score.score <= FRIENDS; });
    ASSERT_FALSE(friends.isEmpty());
    // The reply may hold fewer than 300 friends, but the share must stay a half. A reply with just
    // the 150 highest scores would hold nobody who is beaten, and give 0.
    EXPECT_EQ(100 * beaten / friends.size(), 50) << beaten << " of " << friends.size() << " beaten";
}

TEST_F(ServerStatistics, TheAgePercentageFollowsHighScoresAndYearsOfBirth)
{
    const User peer = Register("Bert", 1959);
    const User younger = Register("Carla", 1960);
    const User ageless = Register("Daan");
    Submit(_anna, 100);
    Submit(younger, 50);
    Submit(ageless, 10);
    // Anna has nobody to be compared with: Bert has no score yet, Carla was born in the next
    // decade and Daan gave no year.
    EXPECT_EQ(Percent(_anna), std::nullopt);
    EXPECT_EQ(Percent(ageless), std::nullopt);
    EXPECT_EQ(Percent(peer), 0);

    Submit(peer, 99);
    EXPECT_EQ(Percent(_anna), 100);
    // An equal score is not beaten, so Anna drops from 100 to 0. The 1 that follows does not lower
    // Bert's best score.
    Submit(peer, 100);
    Submit(peer, 1);
    EXPECT_EQ(Percent(_anna), 0);

    Update(younger, {.yob = 1955});
    Update(ageless, {.yob = 1951});
    // Carla with 50 and Daan with 10 are now in the decade, Bert with 100 still is: two of three
    // is 66.7, rounded to 67.
    EXPECT_EQ(Percent(_anna), 67);
    Update(peer, {.yob = 1949});
    EXPECT_EQ(Percent(_anna), 100);
    Restart();
    // Carla's 50 beats Daan's 10 but not Anna's 100, which is one of two.
    EXPECT_EQ(Percent(younger), 50);
}

TEST_F(ServerStatistics, OnlyTheBestOfTheDecadeIsBetterThanAllOfItAndOnlyTheWorstThanNone)
{
    // A decade of a server with many players: Anna beats every peer but Bert, and Carla only the one who
    // scored least.
    constexpr int PEERS = 998;
    {
        Database database = OpenDatabase();
        Transaction transaction(database);
        for (int i = 1; i <= PEERS; ++i) {
            const int id = StoreScoredPlayer(transaction, i, i == 1 ? 1 : 10);
            transaction.Run("UPDATE users SET yob = 1955 WHERE id = ?", id);
        }
        transaction.Commit();
    }
    // The peers were stored past the running server, so it starts again with them in its database.
    Restart();
    const User bert = Register("Bert", 1951);
    const User carla = Register("Carla", 1952);
    Submit(_anna, 500);
    Submit(bert, 600);
    Submit(carla, 5);
    EXPECT_EQ(Percent(bert), 100);
    // Each of the 1001 players has 1000 others. Anna beats 999 of them, and 99.9 must not be
    // rounded up to 100. Carla beats one, and 0.1 must not become 0.
    EXPECT_EQ(Percent(_anna), 99) << "Bert's score is higher than Anna's";
    EXPECT_EQ(Percent(carla), 1) << "Carla's score is higher than one peer's";
}

TEST_F(ServerStatistics, OnlyAFriendsHighScoresAreShown)
{
    const User bert = Register("Bert", 1950);
    Submit(_anna, 10);
    Submit(bert, 30);
    Submit(bert, 20);
    Submit(bert, 40, Gametype::SORTING);
    EXPECT_TRUE(Stats(_anna).friendScores.isEmpty());

    Send(_anna, AddFriendRequest{.friendUser = bert});
    const QList<UserScore> friendScores = Stats(_anna).friendScores;
    ASSERT_EQ(friendScores.size(), 1);
    // Just the id and the name are given, not Bert's address or year of birth.
    EXPECT_EQ(friendScores[0].user, (User{.id = bert.id, .username = "Bert"}));
    EXPECT_EQ(friendScores[0].score.score, 30);

    const CompareStatsResult comparison = Send(_anna, CompareStatsRequest{.friendUser = bert});
    EXPECT_THAT(Values(comparison.myScores), ElementsAre(10));
    EXPECT_THAT(Values(comparison.friendScores), ElementsAre(30, 40));
    // Friendship goes one way: Anna added Bert, but Bert did not add Anna.
    EXPECT_TRUE(Refused(Send(bert, CompareStatsRequest{.friendUser = _anna}), Refusals::NOT_A_FRIEND));
}

} // namespace

} // namespace zintari::server
