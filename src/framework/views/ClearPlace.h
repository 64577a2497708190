#pragma once

#include <QQuickItem>

#include <optional>

namespace zintari {

/// The controls (buttons and fields) under `roots` that are to be seen, as `SettledRect` gives them.
QList<QRectF> ControlRects(const QList<const QQuickItem*>& roots, const QQuickItem* canvas);

/// Where an item lies in `canvas` once it has appeared: an engine's scale below 1, as of an item that
/// is coming in, counts as 1, its turn is left out, and what a clipping parent hides is cut off.
QRectF SettledRect(const QQuickItem* item, const QQuickItem* canvas);

/// The top of a band of `height` over `columns` (left and right) within `area` that covers none of
/// `controls`, `gap` clear of them: at the foot of the area, else at its head, else the lowest such band
/// between; nothing where every band covers one.
std::optional<qreal> ClearTop(const QList<QRectF>& controls, QRectF area, std::pair<qreal, qreal> columns,
                              qreal height, qreal gap);

} // namespace zintari
