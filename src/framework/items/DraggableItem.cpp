/*
 * Turns a press into a drag once the pointer has moved far enough, then keeps the item's centre
 * under the pointer until the release or the loss of the mouse grab. The distance comes from the
 * application's style hints, which the threshold helper sets from the screen's density.
 */
#include "framework/items/DraggableItem.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyleHints>

namespace zintari {

namespace {

constexpr int REGULAR_DRAG_THRESHOLD = 8;
constexpr int REGULAR_DPI = 180;

} // namespace

int DragThresholdUtil::ThresholdFor(double dotsPerInch)
{
    // 360 dots per inch give 16 pixels; 90 would give 4, which is raised to the minimum of 8.
    return std::max(REGULAR_DRAG_THRESHOLD,
                    static_cast<int>(dotsPerInch * REGULAR_DRAG_THRESHOLD / REGULAR_DPI));
}

void DragThresholdUtil::SetDragThreshold()
{
    const double dotsPerInch = QGuiApplication::primaryScreen()->physicalDotsPerInch();
    QGuiApplication::styleHints()->setStartDragDistance(
        ThresholdFor(std::isfinite(dotsPerInch) ? dotsPerInch : 0));
}

DraggableItem::DraggableItem(QQuickItem* parent) : Element(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

void DraggableItem::OnBeginDrag()
{
    _isDragging = true;
    emit OnDragStarted();
}

void DraggableItem::OnDrag(QPointF scenePosition)
{
    setPosition(parentItem()->mapFromScene(scenePosition) - boundingRect().center());
    emit OnDragUpdate();
}

void DraggableItem::OnEndDrag()
{
    _isDragging = false;
    emit OnDragCompleted();
}

void DraggableItem::mousePressEvent(QMouseEvent* event)
{
    // Kept in scene coordinates, which do not shift when the item itself moves.
    _pressPosition = event->scenePosition();
}

void DraggableItem::mouseMoveEvent(QMouseEvent* event)
{
    const double moved = QLineF(_pressPosition, event->scenePosition()).length();
    if (!_isDragging && moved >= QGuiApplication::styleHints()->startDragDistance())
        OnBeginDrag();
    if (_isDragging)
        OnDrag(event->scenePosition());
}

void DraggableItem::mouseReleaseEvent(QMouseEvent* /*event*/)
{
    mouseUngrabEvent();
}

void DraggableItem::mouseUngrabEvent()
{
    // Release and ungrab can both arrive for one drag; the flag lets only the first of them end
    // it.
    if (_isDragging)
        OnEndDrag();
}

} // namespace zintari
