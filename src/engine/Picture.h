#pragma once

#include <QColor>
#include <QQuickItem>

namespace zintari {

/// An SVG from the assets, drawn sharp at the size it has on the screen and centred in the item.
class Picture : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    /// "Images/Grocery7" is assets/images/Grocery7.svg, "Icons/Back" is assets/icons/Back.svg.
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged)
    /// When set, the whole picture is drawn in this one colour.
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    explicit Picture(QQuickItem* parent = nullptr);

    /// The resource file behind a source.
    static QString FileOf(const QString& source);

    QString source() const { return _source; }
    void setSource(const QString& source);
    QColor color() const { return _color; }
    void setColor(const QColor& color);

signals:
    void sourceChanged();
    void colorChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    QSize PixelSize() const;

    QString _source;
    QColor _color;
    qint64 _shownImageKey = 0;
};

} // namespace zintari
