#pragma once

#include "framework/items/FlippableItem.h"

namespace zintari {

/// The card with the number to be reached. It turns in once; after that only its text changes.
class TileSumTargetItem : public FlippableItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    /// Edge-on, and so not to be seen.
    void Show()
    {
        SetLocalScale(this, 1);
        ShowWithProperSide(Side::SIDE);
    }
};

} // namespace zintari
