#pragma once

#include "engine/Element.h"

namespace zintari {

/// A card with one symbol, at "InnerPanel/Icon".
class SortingIconItem : public Element
{
    Q_OBJECT
    QML_ANONYMOUS

protected:
    void SetIcon(const QString& iconID);
};

/// A symbol that belongs at the left or at the right.
class SortingTargetItem : public SortingIconItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    void Show(const QString& iconID);
};

/// A symbol of the queue.
class SortingQueueItem : public SortingIconItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    /// At scale 0 a symbol is still waiting to come into view.
    struct Place
    {
        QPointF position;
        float scale;
    };

    void PrepareForShow(const QString& iconID) { SetIcon(iconID); }
    void SnapToPositionAndScale(Place place);
    /// Grows from nothing to the scale that it has.
    void ShowElements();
    void StartMoveDownAndScaleAnimation(Place place);
    /// -1 is left, +1 is right.
    void StartMoveToSideAnimation(float direction);
};

} // namespace zintari
