#pragma once

#include "engine/Scheduler.h"

#include <QColor>
#include <QQuickItem>
#include <QVector2D>

namespace zintari {

/// Scales from whatever the item's scale is when the delay has passed. Replaces its running scale tween.
Tween& ScaleTo(QQuickItem* item, QVector2D scale, Timing timing);
Tween& ScaleTo(QQuickItem* item, float scale, Timing timing);
/// Moves to a local position (see Node.h). Replaces the item's running move.
Tween& MoveTo(QQuickItem* item, QPointF position, Timing timing);
Tween& ValueTo(QObject* owner, float from, float to, Timing timing, std::function<void(float)> apply);
Tween& ColorTo(QObject* owner, QColor from, QColor to, Timing timing, std::function<void(QColor)> apply);

void StopTweens(const QObject* owner);
/// Stops the tweens of the item and of everything under it.
void StopTweensInTree(const QQuickItem* root);
/// Cancels the timed calls of the item and of everything under it.
void CancelTimedCallsInTree(const QQuickItem* root);

} // namespace zintari
