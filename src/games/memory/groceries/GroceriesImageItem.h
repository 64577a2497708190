#pragma once

#include "framework/items/FlippableItem.h"
#include "framework/resources/ResourcesManager.h"

namespace zintari {

/// The small card with the picture of one grocery.
class GroceriesImageItem : public FlippableItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    void Show(const QString& imageID, Side startSide)
    {
        ShowWithProperSide(startSide);
        SetImage(Find("FrontSide/ImagePanel/Image"), imageID);
    }
};

} // namespace zintari
