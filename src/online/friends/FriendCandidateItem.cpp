/*
 * A search result that unfolds to offer one button, which locks input and asks FriendsManager to
 * add the player; AddFriendsView lifts the lock when OnFriendAdded arrives.
 */
#include "online/friends/FriendCandidateItem.h"

#include "framework/views/ViewsManager.h"
#include "online/friends/FriendsManager.h"

namespace zintari {

namespace {

constexpr float PANEL_HEIGHT_EXPANDED = 303;

} // namespace

FriendCandidateItem::FriendCandidateItem() : PlayerItem(PANEL_HEIGHT_EXPANDED, {"AddAsFriendButton"}) {}

void FriendCandidateItem::HandleAddAsFriendButtonClicked()
{
    ViewsManager::Instance().ReportClick("AddAsFriendButton");
    ViewsManager::Instance().DisableInteractionWhileLoading();
    FriendsManager::Instance().AddFriend(user());
}

} // namespace zintari
