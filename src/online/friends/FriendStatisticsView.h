#pragma once

#include "framework/resources/InstanceList.h"
#include "framework/views/View.h"

namespace zintari {

class Game;

/// The player's high score in every game beside that of one friend, with a star for the better.
class FriendStatisticsView : public View
{
    Q_OBJECT
    QML_ELEMENT

public:
    void Show() override;
    void Hide() override;
    void GoBack() override;

protected:
    void Init() override;

private:
    void HandleFriendStatisticsComparisonReceived();
    void AddRow(const Game& game, int playerScore, int friendScore);

    QQuickItem* _playerProfile = nullptr;
    QQuickItem* _friendProfile = nullptr;
    InstanceList<> _comparisonItems;
};

} // namespace zintari
