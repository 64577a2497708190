#pragma once

#include "framework/items/FlippableItem.h"

namespace zintari {

/// One tile: lit on its front, dark on its back.
class TileItem : public FlippableItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int number READ number NOTIFY idChanged)

public:
    void setId(int id);
    /// Counted from 1, as it is read out.
    int number() const { return _id + 1; }

    /// Edge-on and not lit.
    void Show();
    void Hide() override;
    /// Turns the tile over, unless it is that way already.
    void SetOn(bool on);

    Q_INVOKABLE void HandleClicked();

signals:
    /// A tap has lit the tile. Its subscribers outlive `Hide`.
    void OnClicked(int id);
    void idChanged();

private:
    int _id = 0;
    bool _on = false;
};

} // namespace zintari
