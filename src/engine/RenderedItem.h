#pragma once

#include <QCache>
#include <QImage>
#include <QPointer>
#include <QQuickItem>

#include <functional>

namespace zintari {

/// An item that is drawn as one picture, made at the size in pixels that the item has on the screen.
/// So it stays sharp under the layout's scales, and every renderer draws it alike.
class RenderedItem : public QQuickItem
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit RenderedItem(QQuickItem* parent = nullptr);

protected:
    /// The picture for an item of `room` pixels, or a null image when there is nothing to draw.
    virtual QImage Render(QSize room) const = 0;
    /// Where in the item a picture of `imageSize` pixels is drawn.
    virtual QRectF PlaceOf(QSize imageSize) const;

    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    QSize PixelSize() const;

    qint64 _shownImageKey = 0;
    /// The window whose size changes redraw the item.
    QPointer<QWindow> _watchedWindow;
};

/// Keeps pictures up to a number of bytes, by a key that names everything they show.
class ImageCache
{
public:
    explicit ImageCache(qsizetype bytes) : _images(bytes) {}

    QImage Get(const QString& key, const std::function<QImage()>& render);

private:
    QCache<QString, QImage> _images;
};

} // namespace zintari
