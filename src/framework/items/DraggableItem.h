#pragma once

#include "engine/Element.h"

namespace zintari {

/// How far a touch must move before it counts as a drag.
struct DragThresholdUtil
{
    static int ThresholdFor(double dotsPerInch);
    static void SetDragThreshold();
};

/// Follows the finger that drags it, and stays where it is left.
class DraggableItem : public Element
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit DraggableItem(QQuickItem* parent = nullptr);

signals:
    void OnDragStarted();
    void OnDragUpdate();
    void OnDragCompleted();

protected:
    virtual void OnBeginDrag();
    virtual void OnDrag(QPointF scenePosition);
    virtual void OnEndDrag();

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;

private:
    QPointF _pressPosition;
    bool _isDragging = false;
};

} // namespace zintari
