/*
 * Turns requests to animate items or values into tweens of the current engine's scheduler. A tween
 * is a function of progress that blends a start and an end and hands the result to a setter or
 * callback. Stopping works the other way round: a filter over owners tells the scheduler which
 * tweens or timed calls to end.
 */
#include "engine/Animation.h"

#include "engine/Engine.h"
#include "engine/Node.h"

#include <cmath>
#include <optional>

namespace zintari {

namespace {

Scheduler& TheScheduler()
{
    return Engine::Current().scheduler();
}

template <class Value>
Tween& TweenProperty(QQuickItem* item, Tween::Property property, Value (*read)(const QQuickItem*),
                     void (*write)(QQuickItem*, Value), Value to, Timing timing)
{
    return TheScheduler().StartTween(item, property, timing,
                                     [=, from = std::optional<Value>()](float progress) mutable {
                                         // The start is read at the first call and then kept,
                                         // since write changes what read would return. From 10 to
                                         // 20, progress 0.25 writes 12.5.
                                         if (!from)
                                             from = read(item);
                                         write(item, *from * (1 - progress) + to * progress);
                                     });
}

// The root is tested by itself because isAncestorOf does not count an item as its own ancestor;
// owners that are not items never match. The filter holds a bare pointer, so root must outlive it.
Scheduler::OwnerFilter InTree(const QQuickItem* root)
{
    return [root](const QObject* owner) {
        const auto* item = qobject_cast<const QQuickItem*>(owner);
        return item && (item == root || root->isAncestorOf(item));
    };
}

} // namespace

Tween& ScaleTo(QQuickItem* item, QVector2D scale, Timing timing)
{
    return TweenProperty<QVector2D>(item, Tween::Property::Scale, LocalScale, SetLocalScale, scale, timing);
}

Tween& ScaleTo(QQuickItem* item, float scale, Timing timing)
{
    return ScaleTo(item, QVector2D(scale, scale), timing);
}

Tween& MoveTo(QQuickItem* item, QPointF position, Timing timing)
{
    return TweenProperty<QPointF>(item, Tween::Property::Position, LocalPosition, SetLocalPosition, position,
                                  timing);
}

Tween& ValueTo(QObject* owner, float from, float to, Timing timing, std::function<void(float)> apply)
{
    return TheScheduler().StartTween(
        owner, Tween::Property::Other, timing,
        [from, to, apply = std::move(apply)](float progress) { apply(std::lerp(from, to, progress)); });
}

Tween& ColorTo(QObject* owner, QColor from, QColor to, Timing timing, std::function<void(QColor)> apply)
{
    return ValueTo(owner, 0, 1, timing, [from, to, apply = std::move(apply)](float progress) {
        const auto mix = [progress](float a, float b) {
            // Progress beyond 1 would push a channel out of range: from 0.8 to 1, progress 1.1
            // gives 1.02, cut to 1.
            return std::clamp(std::lerp(a, b, progress), 0.0F, 1.0F);
        };
        apply(QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()),
                               mix(from.blueF(), to.blueF()), mix(from.alphaF(), to.alphaF())));
    });
}

void StopTweens(const QObject* owner)
{
    TheScheduler().StopTweens([owner](const QObject* candidate) { return candidate == owner; });
}

void StopTweensInTree(const QQuickItem* root)
{
    TheScheduler().StopTweens(InTree(root));
}

void CancelTimedCallsInTree(const QQuickItem* root)
{
    TheScheduler().CancelTimedCalls(InTree(root));
}

} // namespace zintari
