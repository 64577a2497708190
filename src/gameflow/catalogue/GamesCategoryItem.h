#pragma once

#include "framework/resources/InstanceList.h"
#include "gameflow/catalogue/GameButton.h"

namespace zintari {

/// One category in a list of games: its title over a button for each game.
class GamesCategoryItem : public Element
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString categoryId MEMBER _categoryId NOTIFY categoryChanged)

public:
    /// `buttonPath` is the template of the buttons.
    void Show(const GamesCategory& category, const QString& buttonPath);
    /// For its screen to play.
    ElementStages elements() const;

signals:
    void OnItemClicked(zintari::GameButton* button);
    void categoryChanged();

private:
    QString _categoryId;
    InstanceList<GameButton> _buttons;
};

} // namespace zintari
