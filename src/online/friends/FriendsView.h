#pragma once

#include "framework/resources/InstanceList.h"
#include "framework/views/View.h"
#include "online/friends/FriendItem.h"

namespace zintari {

/// The player's friends, and the ways to get more of them.
class FriendsView : public View
{
    Q_OBJECT
    QML_ELEMENT

public:
    void Show() override;
    void Hide() override;
    void GoBack() override;

    Q_INVOKABLE void HandleAddFriendsButtonClicked();
    Q_INVOKABLE void HandleInviteFacebookFriendsButtonClicked();
    Q_INVOKABLE void HandleNotifyFriendsButtonClicked();

protected:
    void Init() override;
    void HideElements(Action next) override;

private:
    void FetchFriends(bool withFacebook);
    void ShowFacebookPermissionsPopup();
    void HandleFriendsReceived();
    void HandleRemoveFriendButtonClicked(FriendItem* item);
    void HandleFriendRemoved();
    void ShowListOrMessage();

    QQuickItem* _content = nullptr;
    InstanceList<FriendItem> _friendItems;
    /// Not the row itself: a late answer may refill the list while the question is open.
    User _friendToRemove;
};

} // namespace zintari
