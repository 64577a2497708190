/*
 * Sends the friend requests, stores the lists that come back and announces each good reply with a
 * signal. A list is stored before its signal goes out, so listeners can read it at once. Adding
 * and removing only announce that the server agreed.
 */
#include "online/friends/FriendsManager.h"

#include "online/client/ServerClient.h"
#include "online/social/FacebookManager.h"

#include <QCollator>

namespace zintari {

namespace {

// The server lists someone who is a friend both here and on Facebook twice; the Facebook record counts.
QList<User> SortAndMerge(QList<User> users)
{
    // A device without a language would order by character codes, with all capitals first.
    const QCollator collator(QLocale().language() == QLocale::C ? QLocale(QLocale::Dutch) : QLocale());
    // Equal names are ordered by id, which puts two records of one account under the same name
    // next to each other, as the merge below needs.
    std::ranges::stable_sort(users, [&](const User& left, const User& right) {
        const int order = collator.compare(left.username.value_or(""), right.username.value_or(""));
        return order != 0 ? order < 0 : left.id < right.id;
    });

    QList<User> merged;
    for (const User& user : std::as_const(users)) {
        // For two neighbours with id 7, a second record from Facebook replaces the first;
        // otherwise the second is dropped, so the order in which they arrive does not matter.
        if (merged.isEmpty() || merged.last().id != user.id)
            merged.append(user);
        else if (user.isFacebookFriend)
            merged.last() = user;
    }
    return merged;
}

} // namespace

void FriendsManager::GetFriends()
{
    // The empty braces leave the common part of the request blank, for
    // SerializationUtils::Complete to fill in.
    const GetFriendsRequest request{{}, FacebookManager::Instance().friendIds()};
    ServerClient::Instance().Send(request, [this](const GetFriendsResult& result) {
        _friends = SortAndMerge(result.friends);
        emit OnFriendsReceived();
    });
}

void FriendsManager::FindFriendCandidate(const QString& searchString)
{
    ServerClient::Instance().Send(FindFriendRequest{{}, searchString},
                                  [this](const FindFriendResult& result) {
                                      _friendCandidates = result.friends;
                                      emit OnFriendCandidatesReceived();
                                  });
}

void FriendsManager::AddFriend(const User& user)
{
    ServerClient::Instance().Send(AddFriendRequest{{}, user},
                                  [this](const Result&) { emit OnFriendAdded(); });
}

void FriendsManager::RemoveFriend(const User& user)
{
    ServerClient::Instance().Send(RemoveFriendRequest{{}, user},
                                  [this](const Result&) { emit OnFriendRemoved(); });
}

} // namespace zintari
