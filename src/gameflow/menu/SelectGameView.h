#pragma once

#include "gameflow/catalogue/GameListView.h"

namespace zintari {

/// The list of practice games.
class SelectGameView : public GameListView
{
    Q_OBJECT
    QML_ELEMENT

public:
    void Show() override;

protected:
    void HandleItemClicked(GameButton* button) override;
};

} // namespace zintari
