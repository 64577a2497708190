#include "engine/RenderedItem.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace zintari {

RenderedItem::RenderedItem(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

QRectF RenderedItem::PlaceOf(QSize /*imageSize*/) const
{
    return boundingRect();
}

QSGNode* RenderedItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* /*data*/)
{
    const QSize room = PixelSize();
    const QImage image = room.isEmpty() || !isVisible() ? QImage() : Render(room);
    if (image.isNull()) {
        delete oldNode;
        return nullptr;
    }

    auto* node = oldNode ? static_cast<QSGImageNode*>(oldNode) : window()->createImageNode();
    if (std::exchange(_shownImageKey, image.cacheKey()) != image.cacheKey() || !oldNode) {
        node->setTexture(window()->createTextureFromImage(image));
        node->setOwnsTexture(true);
        node->setSourceRect(image.rect());
        node->setFiltering(QSGTexture::Linear);
    }
    node->setRect(PlaceOf(image.size()));
    return node;
}

void RenderedItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}

void RenderedItem::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange && data.window && data.window != _watchedWindow) {
        // Not by a unique connection: Qt finds out whether it is one by going through all the window's
        // connections, which would make every item cost as much as all the others shown so far.
        if (_watchedWindow)
            disconnect(_watchedWindow, nullptr, this, nullptr);
        _watchedWindow = data.window;
        connect(data.window, &QWindow::widthChanged, this, &QQuickItem::update);
        connect(data.window, &QWindow::heightChanged, this, &QQuickItem::update);
    } else if (change == ItemVisibleHasChanged || change == ItemDevicePixelRatioHasChanged) {
        update();
    }
}

// Only the layout's scales count. The code's scale is left out, so an animation renders nothing anew.
QSize RenderedItem::PixelSize() const
{
    qreal pixelsPerUnit = window()->effectiveDevicePixelRatio();
    for (const QQuickItem* item = this; item; item = item->parentItem())
        pixelsPerUnit *= std::abs(item->scale());
    return (size() * pixelsPerUnit).toSize();
}

QImage ImageCache::Get(const QString& key, const std::function<QImage()>& render)
{
    if (const QImage* cached = _images.object(key))
        return *cached;
    QImage image = render();
    _images.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

} // namespace zintari
