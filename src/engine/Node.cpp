/*
 * Finds items by name and gives them a scale, a turn, an input switch and y-up coordinates. What
 * Qt does not hold itself lives in a NodeState, a child object of the item that is made when a
 * setter first needs it; the setters change it and then call Apply. Lookups walk the visual
 * children, look through unnamed items and pass over destroyed ones. Positions and rotations are
 * kept in the item itself and only converted here.
 */
#include "engine/Node.h"

#include "engine/Engine.h"

#include <QMatrix4x4>
#include <QtMath>

namespace zintari {

namespace {

// The cosine of 90 degrees comes out in floating point as a tiny number and not as 0, so edge-on
// is tested against a threshold.
constexpr float COLLAPSED_SCALE = 1e-3F;

/// What the engine knows about an item, kept as one of the item's transforms.
class NodeState final : public QQuickTransform
{
public:
    // Never makes a state, so that it can serve const items; callers read null as the defaults.
    // The cast relies on no other transform among the item's children bearing this name.
    static NodeState* Find(const QQuickItem* item)
    {
        return static_cast<NodeState*>(item->findChild<QQuickTransform*>(Name(), Qt::FindDirectChildrenOnly));
    }

    // A new state has the item as its QObject parent and is deleted with it.
    static NodeState& Of(QQuickItem* item)
    {
        NodeState* state = Find(item);
        return state ? *state : *new NodeState(item);
    }

    bool collapsed() const
    {
        return std::abs(scaleX()) < COLLAPSED_SCALE || std::abs(scale.y()) < COLLAPSED_SCALE;
    }

    // A collapsed transform has no inverse, and Qt would then let the item catch taps anywhere.
    void Apply()
    {
        // Both conditions are worked out afresh each time, so an item switched off while collapsed
        // stays off when it grows back.
        _item->setEnabled(inputEnabled && !collapsed());
        update();
    }

    void applyTo(QMatrix4x4* matrix) const override
    {
        if (scaleX() == 1 && scale.y() == 1)
            return;
        // Qt applies this outside the item's rotation, while the scale is meant along the item's own axes.
        const QVector3D origin(_item->transformOriginPoint());
        const auto rotation = static_cast<float>(_item->rotation());
        matrix->translate(origin);
        // Turning, scaling and turning back makes the scale follow the item's own axes: at a
        // rotation of 90 degrees, a scale of (2, 1) still doubles the item's own width, which then
        // runs vertically.
        matrix->rotate(rotation, 0, 0, 1);
        matrix->scale(scaleX(), scale.y());
        matrix->rotate(-rotation, 0, 0, 1);
        matrix->translate(-origin);
    }

    QVector2D scale{1, 1};
    float turn = 0;
    bool inputEnabled = true;
    bool destroyed = false;

private:
    explicit NodeState(QQuickItem* item) : QQuickTransform(item), _item(item)
    {
        setObjectName(Name());
        appendToItem(item);
        // The transform origin moves with the item's size, so the matrix has to be worked out
        // again.
        connect(item, &QQuickItem::widthChanged, this, &NodeState::update);
        connect(item, &QQuickItem::heightChanged, this, &NodeState::update);
    }

    static QString Name() { return QStringLiteral("NodeState"); }
    // The turn is drawn as a narrowing: 60 degrees halves the width, and 180 gives -1, the mirror
    // image.
    float scaleX() const { return scale.x() * std::cos(qDegreesToRadians(turn)); }

    QQuickItem* _item;
};

// An unnamed child is replaced by the named items beneath it, in its place in the order. A named
// child ends the descent, so its contents take another step of the path.
void CollectNamedChildren(const QQuickItem* parent, ItemList& named)
{
    for (QQuickItem* child : parent->childItems()) {
        if (const NodeState* state = NodeState::Find(child); state && state->destroyed)
            continue;
        if (child->objectName().isEmpty())
            CollectNamedChildren(child, named);
        else
            named.append(child);
    }
}

QQuickItem* FindNamedChild(const QQuickItem* parent, QStringView name)
{
    int namesakesToSkip = 0;
    if (const qsizetype bracket = name.indexOf(u'['); bracket > 0 && name.endsWith(u']')) {
        bool isNumber = false;
        // For "Slot[2]" this reads 2, the name becomes "Slot", and two namesakes are passed over.
        // A plain name skips none and finds the first.
        namesakesToSkip = name.sliced(bracket + 1).chopped(1).toInt(&isNumber);
        if (!isNumber)
            return nullptr;
        name = name.first(bracket);
    }
    for (QQuickItem* child : NamedChildren(parent)) {
        // The name is compared first, so that the count goes down for namesakes only.
        if (child->objectName() == name && namesakesToSkip-- == 0)
            return child;
    }
    return nullptr;
}

// Where the item's top-left corner is when its local position is (0, 0).
QPointF CentredPosition(const QQuickItem* item)
{
    // The item must have a parent. In a parent 100 wide, an item 20 wide is centred at x = 40.
    const QSizeF room = item->parentItem()->size() - item->size();
    return {room.width() / 2, room.height() / 2};
}

void RequireProperty(const QQuickItem* item, const char* name)
{
    // Without this check, QObject would take a misspelt name as a new dynamic property when
    // writing, and give an invalid value when reading.
    if (item->metaObject()->indexOfProperty(name) < 0)
        throw LookupError(QStringLiteral("%1 has no property \"%2\"").arg(item->objectName(), name));
}

} // namespace

ItemList NamedChildren(const QQuickItem* parent)
{
    ItemList named;
    CollectNamedChildren(parent, named);
    return named;
}

QQuickItem* TryFindChild(const QQuickItem* root, QStringView path)
{
    QQuickItem* found = nullptr;
    for (const QStringView name : path.split(u'/')) {
        // Each step searches beneath the item that the last one found.
        found = FindNamedChild(found ? found : root, name);
        if (!found)
            break;
    }
    return found;
}

ItemList FindChildren(const QQuickItem* root, const QStringList& paths)
{
    ItemList items;
    for (const QString& path : paths)
        items.append(FindChild(root, path));
    return items;
}

void EnsureLaidOut(QQuickItem* root)
{
    // Before the children, to give them their room, and after, to take in their sizes.
    root->ensurePolished();
    for (QQuickItem* child : root->childItems()) {
        // An item also counts as invisible while an ancestor is hidden, so beneath a hidden root
        // nothing is laid out.
        if (child->isVisible())
            EnsureLaidOut(child);
    }
    root->ensurePolished();
}

void Destroy(QQuickItem* item)
{
    item->setVisible(false);
    // The flag takes effect at once, while pointers to the item stay good until the end of the
    // frame.
    NodeState::Of(item).destroyed = true;
    Engine::Current().DeleteAtEndOfFrame(item);
}

QVector2D LocalScale(const QQuickItem* item)
{
    const NodeState* state = NodeState::Find(item);
    return state ? state->scale : QVector2D(1, 1);
}

void SetLocalScale(QQuickItem* item, QVector2D scale)
{
    NodeState& state = NodeState::Of(item);
    state.scale = scale;
    state.Apply();
}

void SetLocalScale(QQuickItem* item, float scale)
{
    SetLocalScale(item, QVector2D(scale, scale));
}

float Turn(const QQuickItem* item)
{
    const NodeState* state = NodeState::Find(item);
    return state ? state->turn : 0;
}

void SetTurn(QQuickItem* item, float degrees)
{
    NodeState& state = NodeState::Of(item);
    state.turn = degrees;
    state.Apply();
}

bool IsCollapsed(const QQuickItem* item)
{
    const NodeState* state = NodeState::Find(item);
    return state && state->collapsed();
}

void SetInputEnabled(QQuickItem* item, bool enabled)
{
    NodeState& state = NodeState::Of(item);
    state.inputEnabled = enabled;
    state.Apply();
}

QPointF LocalPosition(const QQuickItem* item)
{
    // In a parent of 100 by 100, an item of 20 by 20 at (60, 30) is (20, -10) away from the
    // centred place (40, 40), which reads as (20, 10) with y up.
    const QPointF offset = item->position() - CentredPosition(item);
    return {offset.x(), -offset.y()};
}

void SetLocalPosition(QQuickItem* item, QPointF position)
{
    // Uses the sizes of the moment: if the item or its parent is resized later, the same spot
    // reads as another local position, so lay out first.
    item->setPosition(CentredPosition(item) + QPointF(position.x(), -position.y()));
}

float LocalRotation(const QQuickItem* item)
{
    // Qt counts angles clockwise, so 30 degrees here is a `rotation` of -30.
    return static_cast<float>(-item->rotation());
}

void SetLocalRotation(QQuickItem* item, float degrees)
{
    item->setRotation(-degrees);
}

QVariant Property(const QQuickItem* item, const char* name)
{
    RequireProperty(item, name);
    return item->property(name);
}

void SetProperty(QQuickItem* item, const char* name, const QVariant& value)
{
    RequireProperty(item, name);
    item->setProperty(name, value);
}

QString TextOf(const QQuickItem* label)
{
    return Property(label, "text").toString();
}

void SetText(QQuickItem* label, const QString& text)
{
    SetProperty(label, "text", text);
}

QColor ColorOf(const QQuickItem* item)
{
    // A value that does not convert to a colour comes back as an invalid QColor.
    return Property(item, "color").value<QColor>();
}

void SetColor(QQuickItem* item, const QColor& color)
{
    SetProperty(item, "color", color);
}

void ScrollToTop(QQuickItem* scrollList)
{
    SetProperty(scrollList, "contentY", 0);
}

} // namespace zintari
