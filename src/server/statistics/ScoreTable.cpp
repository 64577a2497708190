/*
 * Writes and reads the tables scores and best_scores inside a transaction that the caller opens
 * and commits. StoreScore is the one writer here and changes both tables together, so that the
 * best score can be read without going through the history. The reading functions share Scores and
 * ScoreAt, which rely on the column order of each SELECT.
 */
#include "server/statistics/ScoreTable.h"

#include "server/accounts/UserTable.h"
#include "server/friends/Friends.h"

namespace zintari::server {

namespace {

/// Reads the columns score, gametype and played_at, from `first` on.
Score ScoreAt(const Rows& row, int first)
{
    return {row.Int(first), static_cast<Gametype>(row.Int(first + 1)),
            QDateTime::fromSecsSinceEpoch(row.Moment(first + 2).time_since_epoch().count(), Qt::UTC)};
}

// Takes the rows over and reads them to the end, so the cached statement is reset and free for its
// next use once the caller returns.
QList<Score> Scores(Rows rows)
{
    QList<Score> scores;
    while (rows.Next())
        scores.append(ScoreAt(rows, 0));
    return scores;
}

} // namespace

void StoreScore(Transaction& transaction, int userId, Gametype gametype, int score, Time playedAt)
{
    // The first score of a kind gets number 1, later ones the highest number plus 1. Order by
    // number therefore stays the order of storing, even when the clock was set back between two
    // games.
    transaction.Run(
        "INSERT INTO scores (user_id, gametype, score, played_at, number) VALUES (?1, ?2, ?3, ?4, "
        "(SELECT coalesce(max(number), 0) + 1 FROM scores WHERE user_id = ?1 AND gametype = ?2))",
        userId, qToUnderlying(gametype), score, playedAt);
    // The conflict is on player and kind. A score equal to the best changes nothing, so played_at
    // stays the time when the best was first reached.
    transaction.Run("INSERT INTO best_scores (user_id, gametype, score, played_at) VALUES (?1, ?2, ?3, ?4) "
                    "ON CONFLICT DO UPDATE SET score = ?3, played_at = ?4 WHERE score < ?3",
                    userId, qToUnderlying(gametype), score, playedAt);
}

QList<Score> RecentScores(Transaction& transaction, int userId, Gametype gametype, int maxCount)
{
    return Scores(transaction.Query("SELECT score, gametype, played_at FROM scores "
                                    "WHERE user_id = ? AND gametype = ? ORDER BY number DESC LIMIT ?",
                                    userId, qToUnderlying(gametype), maxCount));
}

std::optional<Time> TimeOfNewestScore(Transaction& transaction, int userId, Gametype gametype, int count)
{
    // The offset skips the newer scores: a count of 500 skips 499 and reads the 500th. The count
    // starts at 1, which stands for the newest.
    Rows row = transaction.Query("SELECT played_at FROM scores WHERE user_id = ? AND gametype = ? ORDER BY "
                                 "number DESC LIMIT 1 OFFSET ?",
                                 userId, qToUnderlying(gametype), count - 1);
    return row.Next() ? std::optional(row.Moment(0)) : std::nullopt;
}

std::optional<int> BestScore(Transaction& transaction, int userId, Gametype gametype)
{
    Rows row = transaction.Query("SELECT score FROM best_scores WHERE user_id = ? AND gametype = ?", userId,
                                 qToUnderlying(gametype));
    return row.Next() ? std::optional(row.Int(0)) : std::nullopt;
}

QList<Score> BestScores(Transaction& transaction, int userId)
{
    return Scores(transaction.Query(
        "SELECT score, gametype, played_at FROM best_scores WHERE user_id = ? ORDER BY gametype", userId));
}

QList<UserScore> FriendsBestScores(Transaction& transaction, int userId, Gametype gametype)
{
    // The inner query applies the limit to all friends by username_key, before the scores come in.
    // A friend past the limit thus does not move up when one within it has not played this kind.
    Rows rows = transaction.Query(
        // The friends that the friends' list shows, also where data of an older version holds more.
        "SELECT id, username, score, gametype, played_at FROM friends "
        "JOIN best_scores AS best ON best.user_id = friend_id JOIN users ON id = friend_id "
        "WHERE friends.user_id = ?1 AND gametype = ?2 AND friend_id IN (SELECT friend_id FROM friends "
        "JOIN users ON id = friend_id WHERE user_id = ?1 ORDER BY username_key LIMIT ?3) "
        "ORDER BY score DESC, username_key",
        userId, qToUnderlying(gametype), Friends::MAX_FRIENDS);
    QList<UserScore> scores;
    // The id and username fill columns 0 and 1, so the score's three columns start at 2.
    while (rows.Next())
        scores.append({OtherPlayer(rows), ScoreAt(rows, 2)});
    return scores;
}

} // namespace zintari::server
