#pragma once

#include "framework/items/SlideshowItem.h"

namespace zintari {

/// The large card that shows the groceries of the list one by one.
class GroceriesPreviewItem : public SlideshowItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    GroceriesPreviewItem() : SlideshowItem("TargetImagePanel") {}

    void Show();
    void PreviewAllImages();

protected:
    void FillPanel(QQuickItem* panel, int index) override;
};

} // namespace zintari
