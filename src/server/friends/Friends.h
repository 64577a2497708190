#pragma once

#include "online/wire/Requests.h"
#include "server/storage/Database.h"

namespace zintari::server {

/// The operations on a player's list of friends. Friendship is one-sided. Facebook ids in a request
/// are ignored, because no account here has one.
class Friends
{
public:
    /// The most friends one player can have, which also bounds every reply that lists them.
    static constexpr int MAX_FRIENDS = 200;

    explicit Friends(Database& database) : _database(database) {}

    GetFriendsResult List(const GetFriendsRequest& request);
    FindFriendResult Find(const FindFriendRequest& request);
    AddFriendResult Add(const AddFriendRequest& request);
    RemoveFriendResult Remove(const RemoveFriendRequest& request);

private:
    Database& _database;
};

} // namespace zintari::server
