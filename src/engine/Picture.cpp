/*
 * Draws an SVG resource to fit the room it is given and keeps the result in a cache that all
 * pictures share. The setters ask for a redraw when a value really changes; Render then looks up
 * or draws the image, and PlaceOf centres it in the item.
 */
#include "engine/Picture.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace zintari {

namespace {

constexpr qsizetype CACHE_BYTES = 4 << 20;

QImage RenderSvg(const QString& source, QSize room, const QColor& color)
{
    QSvgRenderer svg(Picture::FileOf(source));
    // A 24 by 24 drawing in a room of 100 by 50 becomes 50 by 50. At least one pixel each way is
    // kept, since a painter cannot work on an empty image.
    QImage image(svg.defaultSize().scaled(room, Qt::KeepAspectRatio).expandedTo({1, 1}),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter);
    if (color.isValid()) {
        // Keeps the opacity of what was drawn and replaces its colour, so soft edges stay soft.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), color);
    }
    return image;
}

} // namespace

QString Picture::FileOf(const QString& source)
{
    // Only the first letter is lowered, so the rest must match the file's case.
    return ":/assets/" + source.left(1).toLower() + source.mid(1) + ".svg";
}

void Picture::setSource(const QString& source)
{
    if (std::exchange(_source, source) == source)
        return;
    // A missing picture is logged, but the source is still set.
    if (!source.isEmpty() && !QFile::exists(FileOf(source)))
        qCritical("There is no picture \"%s\".", qUtf8Printable(source));
    update();
    emit sourceChanged();
}

void Picture::setColor(const QColor& color)
{
    if (std::exchange(_color, color) == color)
        return;
    update();
    emit colorChanged();
}

QImage Picture::Render(QSize room) const
{
    if (_source.isEmpty())
        return {};
    static ImageCache cache(CACHE_BYTES);
    // Holds everything the drawing depends on. An unset colour leaves the last part empty, which
    // keeps it apart from black.
    const QString key = QStringLiteral("%1 %2x%3 %4")
                            .arg(_source)
                            .arg(room.width())
                            .arg(room.height())
                            .arg(_color.isValid() ? _color.name(QColor::HexArgb) : QString());
    return cache.Get(key, [&] { return RenderSvg(_source, room, _color); });
}

QRectF Picture::PlaceOf(QSize imageSize) const
{
    // An image of 100 by 50 in an item of 80 by 80 is shown at 80 by 40, 20 from the top.
    QRectF rect({}, QSizeF(imageSize).scaled(size(), Qt::KeepAspectRatio));
    rect.moveCenter(boundingRect().center());
    return rect;
}

} // namespace zintari
