#include "engine/RoundedBox.h"

#include <QPainter>
#include <QPainterPath>

namespace zintari {

namespace {

constexpr qsizetype CACHE_BYTES = 4 << 20;

QPainterPath RoundedRect(const QRectF& rect, qreal radius)
{
    QPainterPath path;
    const qreal fitting = std::clamp(radius, 0.0, std::min(rect.width(), rect.height()) / 2);
    path.addRoundedRect(rect, fitting, fitting);
    return path;
}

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

// Drawn in the layout's units, scaled to the pixels. The fill replaces the border's colour inside
// it rather than lying over it, so a translucent fill shows no border under it.
QImage RoundedBox::Render(QSize room) const
{
    const qreal borderWidth = _border.width() > 0 && _border.color().alpha() > 0 ? _border.width() : 0;
    if (_color.alpha() == 0 && borderWidth == 0)
        return {};

    static ImageCache cache(CACHE_BYTES);
    const QString key = QStringLiteral("%1x%2 %3x%4 %5 %6 %7 %8")
                            .arg(room.width())
                            .arg(room.height())
                            .arg(width())
                            .arg(height())
                            .arg(_radius)
                            .arg(_color.name(QColor::HexArgb))
                            .arg(borderWidth)
                            .arg(_border.color().name(QColor::HexArgb));
    return cache.Get(key, [&] {
        QImage image(room, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.scale(room.width() / width(), room.height() / height());
        const QRectF outer = boundingRect();
        const QRectF inner = outer.adjusted(borderWidth, borderWidth, -borderWidth, -borderWidth);
        if (borderWidth > 0) {
            painter.fillPath(RoundedRect(outer, _radius), _border.color());
            painter.setCompositionMode(QPainter::CompositionMode_Source);
        }
        if (!inner.isEmpty())
            painter.fillPath(RoundedRect(inner, _radius - borderWidth), _color);
        return image;
    });
}

} // namespace zintari
