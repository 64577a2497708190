/*
 * Tells a drag from a click by how far the pointer has moved since the press, and reports the drag
 * as a series of joined strokes between one begin and one end.
 */
#include "games/language/wordsearcher/WordSearcherDragArea.h"

#include <QGuiApplication>
#include <QStyleHints>

namespace zintari {

void WordSearcherDragArea::mousePressEvent(QMouseEvent* event)
{
    Button::mousePressEvent(event);
    _lastPosition = event->scenePosition();
    _dragging = false;
}

void WordSearcherDragArea::mouseMoveEvent(QMouseEvent* event)
{
    const QLineF stroke(_lastPosition, event->scenePosition());
    if (!_dragging) {
        // The last position stays at the press until the threshold is passed, so the first stroke
        // starts there.
        if (stroke.length() < QGuiApplication::styleHints()->startDragDistance())
            return;
        // From here on the button is not held, so that letting go is no click.
        Button::mouseUngrabEvent();
        _dragging = true;
        emit OnBeginDrag();
    }
    _lastPosition = stroke.p2();
    emit OnDragged(stroke);
}

void WordSearcherDragArea::mouseReleaseEvent(QMouseEvent* event)
{
    Button::mouseReleaseEvent(event);
    // Clearing the flag here keeps an ungrab that follows the release from reporting a second end.
    if (std::exchange(_dragging, false))
        emit OnEndDrag(true);
}

void WordSearcherDragArea::mouseUngrabEvent()
{
    Button::mouseUngrabEvent();
    if (std::exchange(_dragging, false))
        emit OnEndDrag(false);
}

} // namespace zintari
