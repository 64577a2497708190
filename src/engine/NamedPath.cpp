/*
 * Flies an item along a smooth curve at an even pace. MoveAlong gathers the knots, starting with
 * where the item is, and Curve cuts the spline into short stretches with a running distance for
 * each point. The tween's progress then becomes a distance, which PointAt turns into a place.
 */
#include "engine/NamedPath.h"

#include "engine/Engine.h"
#include "engine/Node.h"

#include <QLineF>

namespace zintari {

namespace {

constexpr int STRETCHES_PER_SPAN = 24;

/// A Catmull-Rom curve through some points, cut into straight stretches so that it can be measured.
class Curve
{
public:
    explicit Curve(const QList<QPointF>& knots) : _points{knots.first()}, _distances{0}
    {
        // The end knots stand in for neighbours that do not exist: for the first span, knot -1 is
        // knot 0.
        const auto knot = [&](qsizetype i) { return knots[std::clamp<qsizetype>(i, 0, knots.size() - 1)]; };
        for (qsizetype i = 0; i + 1 < knots.size(); ++i) {
            for (int stretch = 1; stretch <= STRETCHES_PER_SPAN; ++stretch) {
                const qreal t = static_cast<qreal>(stretch) / STRETCHES_PER_SPAN;
                const QPointF point = Interpolate(knot(i - 1), knot(i), knot(i + 1), knot(i + 2), t);
                _distances.append(length() + QLineF(_points.last(), point).length());
                _points.append(point);
            }
        }
    }

    qreal length() const { return _distances.last(); }

    QPointF PointAt(qreal distance) const
    {
        // The first distance is 0, so `to` is at least 1, and it lies strictly beyond the distance
        // asked for, so the division cannot be by zero. With distances 0, 10 and 30, asking for 15
        // gives `to` 2 and a share of 0.25.
        const qsizetype to =
            std::ranges::upper_bound(_distances, std::max(0.0, distance)) - _distances.begin();
        if (to == _points.size())
            return _points.last();
        const qreal share = (distance - _distances[to - 1]) / (_distances[to] - _distances[to - 1]);
        return QLineF(_points[to - 1], _points[to]).pointAt(share);
    }

private:
    static QPointF Interpolate(QPointF before, QPointF from, QPointF to, QPointF after, qreal t)
    {
        // Gives exactly `from` at t = 0 and `to` at t = 1, so the curve passes through every knot.
        return from + t / 2 * (to - before) + t * t / 2 * (2 * before - 5 * from + 4 * to - after) +
               t * t * t / 2 * (3 * (from - to) + after - before);
    }

    QList<QPointF> _points;
    /// How far along the curve each point lies.
    QList<qreal> _distances;
};

} // namespace

QList<QPointF> NamedPath::points() const
{
    QList<QPointF> points;
    for (const QVariant& point : _points)
        points.append(point.toPointF());
    return points;
}

Tween& MoveAlong(QQuickItem* item, const QList<QPointF>& points, float speed)
{
    // Between two points on one spot the curve would make a loop.
    QList<QPointF> knots{LocalPosition(item)};
    for (const QPointF& point : points) {
        if (QLineF(knots.last(), point).length() >= 1)
            knots.append(point);
    }

    const Curve curve(knots);
    // A curve of 560 layout units at speed 5 takes 560 / (5 * 56) = 2 seconds.
    const float duration = static_cast<float>(curve.length()) / (speed * WORLD_UNIT);
    return Engine::Current().scheduler().StartTween(
        item, Tween::Property::Position, {duration},
        [item, curve](float progress) { SetLocalPosition(item, curve.PointAt(progress * curve.length())); });
}

} // namespace zintari
