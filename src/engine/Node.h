#pragma once

#include "engine/LookupError.h"

#include <QColor>
#include <QQuickItem>
#include <QVector2D>

namespace zintari {

using ItemList = QList<QQuickItem*>;

// Finding items. A path is a row of object names joined by slashes. Items without a name are
// transparent, so a layout may wrap and group as it likes. Namesakes are `Name[0]`, `Name[1]`.

/// The nearest named items under `parent`, in layout order.
ItemList NamedChildren(const QQuickItem* parent);
QQuickItem* TryFindChild(const QQuickItem* root, QStringView path);

/// Throws LookupError when there is no such child, or when it is not a `T`.
template <class T = QQuickItem>
T* FindChild(const QQuickItem* root, const QString& path)
{
    if (T* child = qobject_cast<T*>(TryFindChild(root, path)))
        return child;
    throw LookupError(QStringLiteral("%1 has no %2 at \"%3\"")
                          .arg(root->objectName(), T::staticMetaObject.className(), path));
}

ItemList FindChildren(const QQuickItem* root, const QStringList& paths);

/// Those of the `NamedChildren` that are a `T`.
template <class T>
QList<T*> ChildrenOfType(const QQuickItem* parent)
{
    QList<T*> children;
    for (QQuickItem* item : NamedChildren(parent)) {
        if (T* child = qobject_cast<T*>(item))
            children.append(child);
    }
    return children;
}

/// Positioners place their children only before the next drawing; this does it now.
void EnsureLaidOut(QQuickItem* root);
/// Hides the item and takes it out of every path; it is deleted at the end of the frame.
void Destroy(QQuickItem* item);

// Scale and turn, about the item's transform origin. They are the code's and come on top of the
// `scale` that a layout may set. A collapsed item takes no input, nor do its children.

QVector2D LocalScale(const QQuickItem* item);
void SetLocalScale(QQuickItem* item, QVector2D scale);
void SetLocalScale(QQuickItem* item, float scale);
/// The rotation about the item's vertical axis in degrees: 90 is edge-on, 180 mirrored.
float Turn(const QQuickItem* item);
void SetTurn(QQuickItem* item, float degrees);
/// At scale 0 or edge-on.
bool IsCollapsed(const QQuickItem* item);

/// The switch that lets taps and keys through to an item and its children. Use this and never
/// `enabled`, which the engine also clears while the item is collapsed.
void SetInputEnabled(QQuickItem* item, bool enabled);

// The rules think of y as up and of angles as anticlockwise. These convert, and nothing else does.

/// The item's centre, measured from its parent's centre, y up.
QPointF LocalPosition(const QQuickItem* item);
void SetLocalPosition(QQuickItem* item, QPointF position);
/// Degrees anticlockwise.
float LocalRotation(const QQuickItem* item);
void SetLocalRotation(QQuickItem* item, float degrees);

// Properties of controls that exist only in QML. A property that the item lacks is a LookupError.

QVariant Property(const QQuickItem* item, const char* name);
void SetProperty(QQuickItem* item, const char* name, const QVariant& value);
QString TextOf(const QQuickItem* label);
void SetText(QQuickItem* label, const QString& text);
QColor ColorOf(const QQuickItem* item);
void SetColor(QQuickItem* item, const QColor& color);
void ScrollToTop(QQuickItem* scrollList);

} // namespace zintari
