#pragma once

#include "engine/Scheduler.h"

#include <QQuickItem>

namespace zintari {

/// A row of points that a layout draws up and the code finds by name. The points are local positions
/// (see Node.h) of whatever is to fly along them.
class NamedPath : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList points MEMBER _points NOTIFY pointsChanged)

public:
    QList<QPointF> points() const;

signals:
    void pointsChanged();

private:
    QVariantList _points;
};

/// The layout units in one world unit, the measure of a flight's speed.
inline constexpr float WORLD_UNIT = 56;

/// Flies from where the item is along a smooth curve through `points`, at a constant `speed` in world
/// units a second. Replaces the item's running move.
Tween& MoveAlong(QQuickItem* item, const QList<QPointF>& points, float speed);

} // namespace zintari
