#pragma once

#include "framework/items/Button.h"

#include <QLineF>

namespace zintari {

/// A button on which a drag can start as well. The drag is followed wherever it goes, and is no click.
class WordSearcherDragArea : public Button
{
    Q_OBJECT
    QML_ELEMENT

public:
    using Button::Button;

signals:
    void OnBeginDrag();
    /// The way the finger has gone since the last report, in scene coordinates.
    void OnDragged(const QLineF& stroke);
    /// Not `released` when the touch was taken away, as happens when input is switched off.
    void OnEndDrag(bool released);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;

private:
    QPointF _lastPosition;
    bool _dragging = false;
};

} // namespace zintari
