#pragma once

#include "online/friends/PlayerItem.h"

namespace zintari {

/// A player whom the search found, and who can be added as a friend.
class FriendCandidateItem : public PlayerItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    FriendCandidateItem();

    Q_INVOKABLE void HandleAddAsFriendButtonClicked();
};

} // namespace zintari
