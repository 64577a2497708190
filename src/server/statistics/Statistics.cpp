/*
 * Answers the requests about scores: submitting one, and reading the high score, the figures for
 * one kind of game, or a comparison with a friend. Each operation opens a Transaction,
 * authenticates the player, checks the request, does its work through ScoreTable and commits. A
 * refusal is thrown past the open transaction, whose destructor then undoes whatever was done in
 * it. The transaction also guards the AgeRanking, which Submit changes and GameStats reads while
 * it lives.
 */
#include "server/statistics/Statistics.h"

#include "online/wire/QuorvanUtils.h"
#include "server/Refusal.h"
#include "server/accounts/Tokens.h"
#include "server/accounts/UserTable.h"
#include "server/statistics/ScoreTable.h"

namespace zintari::server {

namespace {

constexpr int GRAPH_POINTS = 10;
/// Far more games of one kind than anyone plays in a day, and few enough that one account cannot
/// fill the disk by sending scores as fast as they are stored.
constexpr int MAX_SCORES_A_DAY = 500;
constexpr std::chrono::hours DAY{24};

// Hands the value back so that the check can stand inside an expression, ahead of any query that
// uses it.
Gametype ValidGametype(Gametype gametype)
{
    if (!IsKnownGametype(gametype))
        throw Refusals::BAD_GAMETYPE;
    return gametype;
}

} // namespace

SubmitScoreResult Statistics::Submit(const SubmitScoreRequest& request)
{
    Transaction transaction(_database);
    const User user = LoadUser(transaction, Authenticate(transaction, request));
    const Gametype gametype = ValidGametype(request.gametype);
    // Scores below 0 must not get in: AgeRanking lets 0 stand for a player without a score, who
    // then beats nobody.
    if (request.score < 0 || request.score > HighestScore(gametype) ||
        request.hash != QuorvanUtils::GenerateHash(user, request.score))
        throw Refusals::BAD_SCORE;

    // A score dated after now was stored while the clock ran ahead, and holds nothing back.
    const Time now = _clock();
    // The window slides with the clock and does not start at midnight. If the 500th newest score
    // is 23 hours old, the new one is refused; at exactly 24 hours it is accepted.
    if (const std::optional<Time> oldest =
            TimeOfNewestScore(transaction, user.id, gametype, MAX_SCORES_A_DAY);
        oldest && *oldest <= now && now - *oldest < DAY)
        throw Refusals::TOO_MANY_SCORES;

    // The app adds the new score to the graph itself.
    const QList<Score> earlier = RecentScores(transaction, user.id, gametype, GRAPH_POINTS - 1);
    // Both reads must come before StoreScore, or the new score would be in the graph and could
    // pass for the old best.
    const std::optional<int> best = BestScore(transaction, user.id, gametype);
    StoreScore(transaction, user.id, gametype, request.score, now);
    transaction.Commit();

    // This waits for the commit, so that a commit that throws leaves the ranking in step with the
    // table. The transaction still holds its lock until the function returns. Going from 40 to 55
    // adds 55 and takes out 40, so the player keeps one entry.
    if (!best || request.score > *best) {
        _ranking.Add(gametype, user.yob, request.score);
        if (best)
            _ranking.Remove(gametype, user.yob, *best);
    }
    // This is the best from before this game, 0 for the first one.
    return {.scores = earlier, .highscore = best.value_or(0)};
}

GethighscoreResult Statistics::Highscore(const GetHighscoreRequest& request)
{
    Transaction transaction(_database);
    const int userId = Authenticate(transaction, request);
    GethighscoreResult result{
        .highscore = BestScore(transaction, userId, ValidGametype(request.gametype)).value_or(0)};
    transaction.Commit();
    return result;
}

GetGameStatsResult Statistics::GameStats(const GetGameStatsRequest& request)
{
    Transaction transaction(_database);
    const User user = LoadUser(transaction, Authenticate(transaction, request));
    const Gametype gametype = ValidGametype(request.gametype);
    const std::optional<int> best = BestScore(transaction, user.id, gametype);
    // The ranking counts the player's best among its entries, so it must get the optional itself:
    // a 0 in place of nothing would take off a peer.
    GetGameStatsResult result{.highscore = best.value_or(0),
                              .recentScores = RecentScores(transaction, user.id, gametype, GRAPH_POINTS),
                              .friendScores = FriendsBestScores(transaction, user.id, gametype),
                              .betterThanAgeCategoryPercent =
                                  _ranking.BeatenPercent(gametype, user.yob, best)};
    transaction.Commit();
    return result;
}

CompareStatsResult Statistics::Compare(const CompareStatsRequest& request)
{
    Transaction transaction(_database);
    const int userId = Authenticate(transaction, request);
    const int friendId = request.friendUser.value_or(User{}).id;
    // The row must run from the asking player to the friend; one in the other direction does not
    // count.
    if (!transaction.Exists("SELECT 1 FROM friends WHERE user_id = ? AND friend_id = ?", userId, friendId))
        throw Refusals::NOT_A_FRIEND;
    // Both calls use the same cached statement, which works because the first has read all its
    // rows before the second starts.
    CompareStatsResult result{.myScores = BestScores(transaction, userId),
                              .friendScores = BestScores(transaction, friendId)};
    transaction.Commit();
    return result;
}

} // namespace zintari::server
