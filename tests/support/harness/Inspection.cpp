/*
 * Reads the live item tree without changing it and turns it into what a player would see: texts,
 * pictures, rectangles and buttons. DescribeTree and TappableItems walk down through named
 * children and leave out a hidden child with everything below it. ButtonsReadOut walks the
 * accessibility tree instead, which Qt keeps apart from the items.
 */
#include "support/harness/Inspection.h"

#include "engine/Node.h"
#include "engine/Picture.h"
#include "framework/items/Button.h"

#include <QAccessible>
#include <QJsonObject>
#include <QWindow>

namespace zintari {

namespace {

// An invisible node is not listed, but its children are still searched.
void ListButtonsReadOut(QAccessibleInterface* node, QList<QAccessibleInterface*>& buttons)
{
    if (!node)
        return;
    if (node->role() == QAccessible::Button && !node->state().invisible)
        buttons.append(node);
    for (int i = 0; i < node->childCount(); ++i)
        ListButtonsReadOut(node->child(i), buttons);
}

QJsonObject Describe(const QQuickItem* item, const QString& path)
{
    const QRect rect = WindowRect(item).toRect();
    QJsonObject node{{"path", path}, {"rect", QJsonArray{rect.x(), rect.y(), rect.width(), rect.height()}}};
    // Optional keys are left out when they do not apply. An item whose text is empty still gets
    // "text", which sets it apart from one without text.
    if (const std::optional<QString> text = ShownText(item))
        node["text"] = *text;
    if (const QString picture = ShownPicture(item); !picture.isEmpty())
        node["picture"] = picture;
    if (IsButton(item))
        node["button"] = true;
    return node;
}

void DescribeChildren(const QQuickItem* parent, const QString& prefix, QJsonArray& nodes)
{
    const ItemList children = NamedChildren(parent);
    QHash<QString, int> seen;
    for (const QQuickItem* child : children) {
        const QString name = child->objectName();
        // Counted before the check for being shown, so hidden namesakes use up numbers too. Of
        // three items named "Card" with the first hidden, the others are "Card[1]" and "Card[2]",
        // and keep those paths when the first appears. A lone "Card" gets no number.
        const int index = seen[name]++;
        if (!IsShown(child))
            continue;
        const bool hasNamesakes = std::ranges::count(children, name, &QObject::objectName) > 1;
        const QString path = prefix + (hasNamesakes ? QStringLiteral("%1[%2]").arg(name).arg(index) : name);
        nodes.append(Describe(child, path));
        DescribeChildren(child, path + '/', nodes);
    }
}

} // namespace

bool IsShown(const QQuickItem* item)
{
    for (const QQuickItem* link = item; link; link = link->parentItem()) {
        if (IsCollapsed(link))
            return false;
    }
    // Qt's isVisible already takes the ancestors into account; being collapsed does not show
    // there, hence the walk above.
    return item->isVisible();
}

std::optional<QString> ShownText(const QQuickItem* item)
{
    // A text input has both properties, and displayText is the one that holds the masked letters,
    // so it is asked first.
    QVariant text = item->property("displayText");
    if (!text.isValid())
        text = item->property("text");
    if (!text.isValid())
        return std::nullopt;
    const auto color = item->property("color").value<QColor>();
    // An item without a colour gives an invalid one and keeps its text.
    return color.isValid() && color.alpha() == 0 ? QString() : text.toString();
}

QString ShownPicture(const QQuickItem* item)
{
    const auto* picture = qobject_cast<const Picture*>(item);
    return picture ? picture->source().section(u'/', -1) : QString();
}

bool IsButton(const QQuickItem* item)
{
    return qobject_cast<const Button*>(item) ||
           std::ranges::any_of(item->childItems(), [](const QQuickItem* child) {
               // Stops at named children: a named button is an item of its own and does not make
               // its parent one.
               return child->objectName().isEmpty() && child->isVisible() && IsButton(child);
           });
}

QList<QQuickItem*> TappableItems(const QQuickItem* root)
{
    ItemList tappable;
    for (QQuickItem* child : NamedChildren(root)) {
        // A disabled or hidden child is dropped with its whole subtree. A child that is tappable
        // is still searched for more below it.
        if (!child->isEnabled() || !child->isVisible())
            continue;
        if (IsButton(child) || child->inherits("QQuickTextInput"))
            tappable.append(child);
        tappable += TappableItems(child);
    }
    return tappable;
}

QRectF WindowRect(const QQuickItem* item)
{
    return item->mapRectToScene(QRectF({}, item->size()));
}

QList<QAccessibleInterface*> ButtonsReadOut(QWindow& window)
{
    QList<QAccessibleInterface*> buttons;
    ListButtonsReadOut(QAccessible::queryAccessibleInterface(&window), buttons);
    return buttons;
}

QJsonArray DescribeTree(const QQuickItem* root)
{
    QJsonArray nodes;
    DescribeChildren(root, {}, nodes);
    return nodes;
}

} // namespace zintari
