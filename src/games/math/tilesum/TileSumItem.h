#pragma once

#include "framework/items/FlippableItem.h"

namespace zintari {

/// A tile with a value, which counts once. It is edge-on between questions and when it is blank.
class TileSumItem : public FlippableItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    /// Edge-on.
    void Show();
    void RevealWithValue(int value);

    Q_INVOKABLE void HandleTileClicked();

private:
    void SetActive(bool active);

    int _value = 0;
};

} // namespace zintari
