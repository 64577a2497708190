/*
 * Scales the item to fit inside its parent, again whenever the width or height of either changes.
 */
#include "framework/fitting/AspectRatioFitter.h"

#include "engine/Node.h"

namespace zintari {

void AspectRatioFitter::componentComplete()
{
    QQuickItem::componentComplete();
    for (const QQuickItem* item : {static_cast<QQuickItem*>(this), parentItem()}) {
        connect(item, &QQuickItem::widthChanged, this, &AspectRatioFitter::RefitAspectRatio);
        connect(item, &QQuickItem::heightChanged, this, &AspectRatioFitter::RefitAspectRatio);
    }
    RefitAspectRatio();
}

void AspectRatioFitter::RefitAspectRatio()
{
    if (!parentItem() || size().isEmpty() || parentItem()->size().isEmpty())
        return;
    // The smaller ratio makes both sides fit: 1000 by 500 in a 500 by 500 parent gives 0.5 and 1,
    // so the scale is 0.5.
    setScale(std::min(parentItem()->width() / width(), parentItem()->height() / height()));
    SetLocalPosition(this, {});
}

} // namespace zintari
