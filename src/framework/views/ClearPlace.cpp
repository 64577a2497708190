#include "framework/views/ClearPlace.h"

#include "engine/Node.h"
#include "framework/items/Button.h"
#include "framework/popups/PopupOverlay.h"

#include <QTransform>

namespace zintari {

namespace {

void CollectControls(const QQuickItem* item, const QQuickItem* canvas, QList<QRectF>& rects)
{
    for (const QQuickItem* child : item->childItems()) {
        // A tap beside a popup, which the notice may well take.
        if (!child->isVisible() || qobject_cast<const PopupOverlay*>(child))
            continue;
        if (qobject_cast<const Button*>(child) || child->inherits("QQuickTextInput")) {
            if (const QRectF rect = SettledRect(child, canvas); !rect.isEmpty())
                rects.append(rect);
        } else {
            CollectControls(child, canvas, rects);
        }
    }
}

} // namespace

QRectF SettledRect(const QQuickItem* item, const QQuickItem* canvas)
{
    QRectF rect({}, item->size());
    for (const QQuickItem* link = item; link && link != canvas; link = link->parentItem()) {
        // The layout's scale and the rotation, about the item's origin, as Qt applies them; and the
        // engine's scale, but never below 1, which is where an item that is coming in ends.
        const QPointF origin = link->transformOriginPoint();
        const QVector2D engineScale = LocalScale(link);
        QTransform transform;
        transform.translate(link->x() + origin.x(), link->y() + origin.y());
        transform.rotate(link->rotation());
        transform.scale(link->scale() * std::max(engineScale.x(), 1.0F),
                        link->scale() * std::max(engineScale.y(), 1.0F));
        transform.translate(-origin.x(), -origin.y());
        rect = transform.mapRect(rect);
        if (const QQuickItem* parent = link->parentItem(); parent && parent->clip())
            rect &= QRectF({}, parent->size());
    }
    return rect;
}

QList<QRectF> ControlRects(const QList<const QQuickItem*>& roots, const QQuickItem* canvas)
{
    QList<QRectF> rects;
    for (const QQuickItem* root : roots) {
        if (root && root->isVisible())
            CollectControls(root, canvas, rects);
    }
    return rects;
}

std::optional<qreal> ClearTop(const QList<QRectF>& controls, QRectF area, std::pair<qreal, qreal> columns,
                              qreal height, qreal gap)
{
    const qreal lowest = area.bottom() - height;
    QList<qreal> tops;
    QList<QRectF> inTheWay;
    for (const QRectF& control : controls) {
        if (control.right() <= columns.first || control.left() >= columns.second)
            continue;
        const QRectF clearance = control.adjusted(0, -gap, 0, gap);
        inTheWay.append(clearance);
        tops += {clearance.top() - height, clearance.bottom()};
    }
    // At the foot, as the notice always was, else at the head, where it hides the least of a screen.
    std::ranges::sort(tops, std::greater());
    tops = QList<qreal>{lowest, area.top()} + tops;
    for (const qreal top : std::as_const(tops)) {
        const QRectF band(columns.first, top, columns.second - columns.first, height);
        if (top >= area.top() && top <= lowest &&
            std::ranges::none_of(inTheWay, [&](const QRectF& control) { return control.intersects(band); }))
            return top;
    }
    return std::nullopt;
}

} // namespace zintari
