#pragma once

#include "gameflow/catalogue/GameListView.h"

namespace zintari {

/// The list from which the player picks the game whose statistics to see.
class SelectStatisticsView : public GameListView
{
    Q_OBJECT
    QML_ELEMENT

public:
    void Show() override;

protected:
    void HandleItemClicked(GameButton* button) override;
};

} // namespace zintari
