#pragma once

#include "framework/Singleton.h"
#include "online/wire/Records.h"

namespace zintari {

/// Keeps the player's friends and the last search, and adds and removes friends on the server.
/// Its events follow a good reply only.
class FriendsManager final : public Singleton<FriendsManager>
{
    Q_OBJECT

public:
    /// By name, one entry per account.
    const QList<User>& friends() const { return _friends; }
    const QList<User>& friendCandidates() const { return _friendCandidates; }
    const std::optional<User>& comparisonFriend() const { return _comparisonFriend; }
    void setComparisonFriend(const User& user) { _comparisonFriend = user; }

    void GetFriends();
    void FindFriendCandidate(const QString& searchString);
    /// Neither changes `friends`: fetch them again.
    void AddFriend(const User& user);
    void RemoveFriend(const User& user);

signals:
    void OnFriendsReceived();
    void OnFriendCandidatesReceived();
    void OnFriendAdded();
    void OnFriendRemoved();

private:
    QList<User> _friends;
    QList<User> _friendCandidates;
    std::optional<User> _comparisonFriend;
};

} // namespace zintari
