#pragma once

#include <QJsonArray>
#include <QQuickItem>

#include <optional>

class QAccessibleInterface;
class QWindow;

// An item tree as the player sees it.

namespace zintari {

/// Visible and not collapsed, and so are all its ancestors.
bool IsShown(const QQuickItem* item);
/// Masked in a password field, and empty for transparent letters. None for an item without text.
std::optional<QString> ShownText(const QQuickItem* item);
/// The file name without its ending; empty for anything but a picture.
QString ShownPicture(const QQuickItem* item);
/// Whether it is a button, or a piece that has an unnamed one lying on it.
bool IsButton(const QQuickItem* item);
/// The buttons and fields under `root` that a tap would reach now.
QList<QQuickItem*> TappableItems(const QQuickItem* root);
QRectF WindowRect(const QQuickItem* item);

/// The buttons that a screen reader lists in the window, but those it is told are invisible.
QList<QAccessibleInterface*> ButtonsReadOut(QWindow& window);

/// Every named item under `root` that is shown, with its path, rectangle, text and picture.
QJsonArray DescribeTree(const QQuickItem* root);

} // namespace zintari
