#pragma once

#include "framework/resources/InstanceList.h"
#include "framework/views/View.h"
#include "online/friends/FriendCandidateItem.h"

namespace zintari {

/// Finds players by a part of their name, to add them as friends.
class AddFriendsView : public View
{
    Q_OBJECT
    QML_ELEMENT

public:
    void Show() override;
    void Hide() override;
    void GoBack() override;

    Q_INVOKABLE void HandleSearchInputClosed();
    /// For where there is no keyboard on the screen to close.
    Q_INVOKABLE void HandleSearchButtonClicked();

protected:
    void Init() override;

private:
    void HandleFriendCandidatesReceived();
    void HandleFriendAdded();
    /// In the place of the list.
    void ShowMessage(const QString& textId);

    QQuickItem* _searchInputField = nullptr;
    QQuickItem* _itemsPanel = nullptr;
    QQuickItem* _messagePanel = nullptr;
    InstanceList<FriendCandidateItem> _friendCandidateItems;
};

} // namespace zintari
