/*
 * Keeps each player's list of friends as rows that lead from user_id to friend_id. Adding or
 * removing one touches only the sender's own row, so a friendship runs one way. Every operation
 * opens a transaction, takes the sender's id from Authenticate and uses that id in its queries.
 * The reading ones commit too, because Authenticate may have noted the token's use.
 */
#include "server/friends/Friends.h"

#include "server/Refusal.h"
#include "server/accounts/Names.h"
#include "server/accounts/Tokens.h"
#include "server/accounts/UserTable.h"

namespace zintari::server {

namespace {

constexpr int MAX_CANDIDATES = 50;
constexpr int MAX_SEARCH_LENGTH = 1024;

// The query has to select the id and the user name first, in that order, as OtherPlayer reads them
// by position.
QList<User> Players(Rows rows)
{
    QList<User> players;
    while (rows.Next())
        players.append(OtherPlayer(rows));
    return players;
}

// Tells only that a player was named in the request, not that such an account exists: Add looks
// that up itself.
int IdOf(const std::optional<User>& player)
{
    if (!player)
        throw Refusals::UNKNOWN_PLAYER;
    return player->id;
}

} // namespace

GetFriendsResult Friends::List(const GetFriendsRequest& request)
{
    Transaction transaction(_database);
    const int userId = Authenticate(transaction, request);
    GetFriendsResult result{
        .friends = Players(transaction.Query("SELECT id, username FROM friends JOIN users ON id = friend_id "
                                             "WHERE user_id = ? ORDER BY username_key LIMIT ?",
                                             userId, MAX_FRIENDS))};
    transaction.Commit();
    return result;
}

FindFriendResult Friends::Find(const FindFriendRequest& request)
{
    Transaction transaction(_database);
    const int userId = Authenticate(transaction, request);
    const QString search = request.searchString.value_or(QString());
    if (search.size() > MAX_SEARCH_LENGTH)
        throw Refusals::OVERSIZED;

    // instr has no wildcards. The exact name comes first, or longer ones could crowd it out for good, and
    // the names that begin with the search next, before those that hold it further on.
    FindFriendResult result;
    // An empty key has to be kept out, since instr finds an empty string in every name and the
    // search would list players at random. The comparisons in ORDER BY give 0 when equal and 1
    // otherwise, and 0 sorts first: for the key ann, the order is ann, then anna, then joanna.
    if (const QString key = Names::Key(search); !key.isEmpty())
        result.friends = Players(transaction.Query(
            "SELECT id, username FROM users WHERE instr(username_key, ?1) > 0 AND id != ?2 "
            "AND id NOT IN (SELECT friend_id FROM friends WHERE user_id = ?2) "
            "ORDER BY username_key != ?1, substr(username_key, 1, length(?1)) != ?1, username_key "
            "LIMIT ?3",
            key, userId, MAX_CANDIDATES));
    transaction.Commit();
    return result;
}

AddFriendResult Friends::Add(const AddFriendRequest& request)
{
    Transaction transaction(_database);
    const int userId = Authenticate(transaction, request);
    const int friendId = IdOf(request.friendUser);
    if (friendId == userId)
        throw Refusals::OWN_FRIEND;
    if (!transaction.Exists("SELECT 1 FROM users WHERE id = ?", friendId))
        throw Refusals::UNKNOWN_PLAYER;
    // The offset skips all but the last place, so a row is found just when the list is full: with
    // a limit of 100 it skips 99 and looks for the hundredth. Someone who is a friend already is
    // let through even then, as the insert below ignores the duplicate and the list does not grow.
    if (!transaction.Exists("SELECT 1 FROM friends WHERE user_id = ? AND friend_id = ?", userId, friendId) &&
        transaction.Exists("SELECT 1 FROM friends WHERE user_id = ? LIMIT 1 OFFSET ?", userId,
                           MAX_FRIENDS - 1))
        throw Refusals::TOO_MANY_FRIENDS;
    transaction.Run("INSERT OR IGNORE INTO friends (user_id, friend_id) VALUES (?, ?)", userId, friendId);
    transaction.Commit();
    return {};
}

RemoveFriendResult Friends::Remove(const RemoveFriendRequest& request)
{
    Transaction transaction(_database);
    const int userId = Authenticate(transaction, request);
    // Removing someone who is not on the list deletes no row and still succeeds, so a repeated
    // request does no harm.
    transaction.Run("DELETE FROM friends WHERE user_id = ? AND friend_id = ?", userId,
                    IdOf(request.friendUser));
    transaction.Commit();
    return {};
}

} // namespace zintari::server
