#pragma once

#include "framework/views/View.h"
#include "gameflow/catalogue/GamesCategoryItem.h"

namespace zintari {

/// The list of practice games, by category, built afresh at each showing.
class SelectGameView : public View
{
    Q_OBJECT
    QML_ELEMENT

public:
    void Show() override;
    void Hide() override;
    void GoBack() override;

private:
    void HandleItemClicked(GameButton* button);

    InstanceList<GamesCategoryItem> _gamesCategoryItems;
};

} // namespace zintari
