#include "engine/Picture.h"

#include <QCache>
#include <QFile>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSvgRenderer>

namespace zintari {

namespace {

constexpr qsizetype CACHE_BYTES = 4 << 20;

QImage Render(const QString& source, QSize room, const QColor& color)
{
    QSvgRenderer svg(Picture::FileOf(source));
    QImage image(svg.defaultSize().scaled(room, Qt::KeepAspectRatio).expandedTo({1, 1}),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter);
    if (color.isValid()) {
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), color);
    }
    return image;
}

QImage CachedRender(const QString& source, QSize room, const QColor& color)
{
    static QCache<QString, QImage> cache(CACHE_BYTES);
    const QString key = QStringLiteral("%1 %2x%3 %4")
                            .arg(source)
                            .arg(room.width())
                            .arg(room.height())
                            .arg(color.isValid() ? color.name(QColor::HexArgb) : QString());
    if (const QImage* cached = cache.object(key))
        return *cached;
    QImage image = Render(source, room, color);
    cache.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

} // namespace

Picture::Picture(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

QString Picture::FileOf(const QString& source)
{
    return ":/assets/" + source.left(1).toLower() + source.mid(1) + ".svg";
}

void Picture::setSource(const QString& source)
{
    if (std::exchange(_source, source) == source)
        return;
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

QSGNode* Picture::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* /*data*/)
{
    const QSize room = PixelSize();
    if (_source.isEmpty() || room.isEmpty() || !isVisible()) {
        delete oldNode;
        return nullptr;
    }

    auto* node = oldNode ? static_cast<QSGImageNode*>(oldNode) : window()->createImageNode();
    const QImage image = CachedRender(_source, room, _color);
    if (std::exchange(_shownImageKey, image.cacheKey()) != image.cacheKey() || !oldNode) {
        node->setTexture(window()->createTextureFromImage(image));
        node->setOwnsTexture(true);
        node->setSourceRect(image.rect());
        node->setFiltering(QSGTexture::Linear);
    }
    QRectF rect({}, QSizeF(image.size()).scaled(size(), Qt::KeepAspectRatio));
    rect.moveCenter(boundingRect().center());
    node->setRect(rect);
    return node;
}

void Picture::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}

void Picture::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange && data.window) {
        connect(data.window, &QWindow::widthChanged, this, &QQuickItem::update, Qt::UniqueConnection);
        connect(data.window, &QWindow::heightChanged, this, &QQuickItem::update, Qt::UniqueConnection);
    } else if (change == ItemVisibleHasChanged || change == ItemDevicePixelRatioHasChanged) {
        update();
    }
}

// Only the layout's scales count. The code's scale is left out, so an animation renders nothing anew.
QSize Picture::PixelSize() const
{
    qreal pixelsPerUnit = window()->effectiveDevicePixelRatio();
    for (const QQuickItem* item = this; item; item = item->parentItem())
        pixelsPerUnit *= std::abs(item->scale());
    return (size() * pixelsPerUnit).toSize();
}

} // namespace zintari
