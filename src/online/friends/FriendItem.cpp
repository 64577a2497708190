/*
 * A row for one friend that reports the player's choices by signals carrying the row itself, and
 * leaves acting on them to the listener.
 */
#include "online/friends/FriendItem.h"

#include "device/analytics/AnalyticsManager.h"
#include "framework/items/Button.h"
#include "framework/views/ViewsManager.h"
#include "online/friends/FriendsManager.h"

namespace zintari {

namespace {

constexpr float PANEL_HEIGHT_EXPANDED = 404;

} // namespace

FriendItem::FriendItem() : PlayerItem(PANEL_HEIGHT_EXPANDED, {"StatisticsButton", "DeleteFriendButton"}) {}

void FriendItem::Show(const User& user)
{
    PlayerItem::Show(user);
    // A friendship that comes from Facebook can only be ended there.
    Find<Button>("DeleteFriendButton")->setInteractable(!user.isFacebookFriend);
}

void FriendItem::HandleCompareStatisticsButtonClicked()
{
    ViewsManager::Instance().ReportClick("CompareStatisticsButton");
    // Set before the signal, because FriendStatisticsView reads the comparison friend from
    // FriendsManager when it is shown.
    FriendsManager::Instance().setComparisonFriend(user());
    emit OnCompareStatisticsButtonClicked(this);
}

void FriendItem::HandleDeleteFriendButtonClicked()
{
    ViewsManager::Instance().ReportClick("DeleteFriendButton");
    AnalyticsManager::Instance().TrackClick("Vriendenbeheer", "", "", "vriend_verwijderen");
    // No request is sent here, and the friend stays until a listener calls for the removal.
    emit OnRemoveFriendButtonClicked(this);
}

} // namespace zintari
