#include "engine/RoundedBox.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGRenderNode>

namespace zintari {

/// All that a box shows, in the item's units.
struct RoundedBox::Shape
{
    QRectF rect;
    qreal radius;
    QColor color;
    qreal borderWidth;
    QColor borderColor;
};

namespace {

using Shape = RoundedBox::Shape;

constexpr qsizetype CACHE_BYTES = 4 << 20;

QPainterPath RoundedRect(const QRectF& rect, qreal radius)
{
    QPainterPath path;
    if (rect.isEmpty())
        return path;
    const qreal fitting = std::clamp(radius, 0.0, std::min(rect.width(), rect.height()) / 2);
    path.addRoundedRect(rect, fitting, fitting);
    return path;
}

/// The areas of a box and their colours, in the order in which they are painted.
using Fills = QList<std::pair<QPainterPath, QColor>>;

// The border lies inside the edge. Under an opaque fill it covers the whole shape, so that no seam
// shows where the two meet; under any other it is a ring, so that it does not show through. A border
// of the fill's own colour is painted with the fill, as one shape.
Fills FillsOf(const Shape& shape)
{
    const qreal border = shape.borderWidth;
    const QPainterPath outer = RoundedRect(shape.rect, shape.radius);
    if (border <= 0 || shape.borderColor == shape.color)
        return shape.color.alpha() > 0 ? Fills{{outer, shape.color}} : Fills{};
    const QPainterPath inner =
        RoundedRect(shape.rect.adjusted(border, border, -border, -border), shape.radius - border);
    Fills fills{{shape.color.alpha() == 255 ? outer : outer.subtracted(inner), shape.borderColor}};
    if (shape.color.alpha() > 0)
        fills.append({inner, shape.color});
    return fills;
}

void Paint(QPainter& painter, const Fills& fills)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (const auto& [path, color] : fills)
        painter.fillPath(path, color);
}

/// Paints a box straight into the window with the software renderer's painter, as cheaply as it
/// paints a plain rectangle: a picture of the box would have to be blended in at every repaint.
class PaintedBox : public QSGRenderNode
{
public:
    explicit PaintedBox(QQuickWindow& window) : _window(window) {}

    void Set(const Shape& shape)
    {
        _rect = shape.rect;
        _fills = FillsOf(shape);
        markDirty(DirtyMaterial);
    }

    void render(const RenderState* state) override
    {
        // An empty clip is one that leaves nothing to be seen, such as that of a list's row scrolled
        // out of it: painting without a clip would draw the row over whatever lies there.
        const QRegion* clip = state->clipRegion();
        if (clip && clip->isEmpty())
            return;
        auto* painter = static_cast<QPainter*>(
            _window.rendererInterface()->getResource(&_window, QSGRendererInterface::PainterResource));
        painter->save();
        if (clip)
            painter->setClipRegion(*clip, Qt::ReplaceClip);
        painter->setTransform(matrix()->toTransform());
        painter->setOpacity(inheritedOpacity());
        Paint(*painter, _fills);
        painter->restore();
    }

    StateFlags changedStates() const override { return BlendState; }
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return _rect; }

private:
    QQuickWindow& _window;
    QRectF _rect;
    Fills _fills;
};

} // namespace

void BoxBorder::setWidth(qreal width)
{
    if (std::exchange(_width, width) != width)
        emit changed();
}

void BoxBorder::setColor(const QColor& color)
{
    if (std::exchange(_color, color) != color)
        emit changed();
}

RoundedBox::RoundedBox(QQuickItem* parent) : RenderedItem(parent)
{
    connect(&_border, &BoxBorder::changed, this, &QQuickItem::update);
}

void RoundedBox::setColor(const QColor& color)
{
    if (std::exchange(_color, color) == color)
        return;
    update();
    emit colorChanged();
}

void RoundedBox::setRadius(qreal radius)
{
    if (std::exchange(_radius, radius) == radius)
        return;
    update();
    emit radiusChanged();
}

RoundedBox::Shape RoundedBox::shape() const
{
    const bool bordered = _border.width() > 0 && _border.color().alpha() > 0;
    return {boundingRect(), _radius, _color, bordered ? _border.width() : 0, _border.color()};
}

QSGNode* RoundedBox::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data)
{
    if (window()->rendererInterface()->graphicsApi() != QSGRendererInterface::Software)
        return RenderedItem::updatePaintNode(oldNode, data);
    const Shape drawn = shape();
    if (drawn.rect.isEmpty() || (drawn.color.alpha() == 0 && drawn.borderWidth == 0)) {
        delete oldNode;
        return nullptr;
    }
    auto* node = oldNode ? static_cast<PaintedBox*>(oldNode) : new PaintedBox(*window());
    node->Set(drawn);
    return node;
}

// Drawn in the layout's units, scaled to the pixels.
QImage RoundedBox::Render(QSize room) const
{
    const Shape drawn = shape();
    if (drawn.color.alpha() == 0 && drawn.borderWidth == 0)
        return {};

    static ImageCache cache(CACHE_BYTES);
    const QString key = QStringLiteral("%1x%2 %3x%4 %5 %6 %7 %8")
                            .arg(room.width())
                            .arg(room.height())
                            .arg(width())
                            .arg(height())
                            .arg(_radius)
                            .arg(_color.name(QColor::HexArgb))
                            .arg(drawn.borderWidth)
                            .arg(_border.color().name(QColor::HexArgb));
    return cache.Get(key, [&] {
        QImage image(room, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.scale(room.width() / width(), room.height() / height());
        Paint(painter, FillsOf(drawn));
        return image;
    });
}

} // namespace zintari
