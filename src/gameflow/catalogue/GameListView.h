#pragma once

#include "framework/views/View.h"
#include "gameflow/catalogue/GamesCategoryItem.h"

namespace zintari {

/// The base of the screens that list all games by category, afresh at each showing.
class GameListView : public View
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    void Hide() override;
    void GoBack() override;

protected:
    /// Builds the list from these two templates and brings it in.
    void ShowGames(const QString& categoryPath, const QString& buttonPath);
    virtual void HandleItemClicked(GameButton* button) = 0;

private:
    InstanceList<GamesCategoryItem> _gamesCategoryItems;
};

} // namespace zintari
