#pragma once

#include "online/friends/PlayerItem.h"

namespace zintari {

/// A friend in the list, who can be compared with or removed.
class FriendItem : public PlayerItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    FriendItem();

    void Show(const User& user) override;

    Q_INVOKABLE void HandleCompareStatisticsButtonClicked();
    Q_INVOKABLE void HandleDeleteFriendButtonClicked();

signals:
    void OnCompareStatisticsButtonClicked(zintari::FriendItem* item);
    void OnRemoveFriendButtonClicked(zintari::FriendItem* item);
};

} // namespace zintari
