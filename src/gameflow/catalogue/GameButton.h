#pragma once

#include "framework/items/MultiTargetButton.h"
#include "framework/views/ElementStages.h"
#include "gameflow/catalogue/Game.h"

namespace zintari {

/// One game in a list, with its name and icon. GameButtonFace.qml gives it its look.
class GameButton : public MultiTargetButton
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString gameId READ gameId NOTIFY gameChanged)
    Q_PROPERTY(QString categoryId READ categoryId NOTIFY gameChanged)
    Q_PROPERTY(QString title READ title NOTIFY gameChanged)

public:
    virtual void Show(const Game& game);
    const Game* game() const { return _game; }
    /// For its screen to play: first the button, then what is on it.
    ElementStages elements();

    QString gameId() const { return _game ? _game->id() : QString(); }
    QString categoryId() const;
    QString title() const { return _game ? _game->title() : QString(); }

signals:
    void gameChanged();

private:
    const Game* _game = nullptr;
};

} // namespace zintari
