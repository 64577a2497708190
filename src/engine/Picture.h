#pragma once

#include "engine/RenderedItem.h"

#include <QColor>

namespace zintari {

/// An SVG from the assets, drawn sharp at the size it has on the screen and centred in the item.
class Picture : public RenderedItem
{
    Q_OBJECT
    QML_ELEMENT
    /// "Images/Grocery7" is assets/images/Grocery7.svg, "Icons/Back" is assets/icons/Back.svg.
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged)
    /// When set, the whole picture is drawn in this one colour.
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    using RenderedItem::RenderedItem;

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
    QImage Render(QSize room) const override;
    QRectF PlaceOf(QSize imageSize) const override;

private:
    QString _source;
    QColor _color;
};

} // namespace zintari
