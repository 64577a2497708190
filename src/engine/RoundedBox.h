#pragma once

#include "engine/RenderedItem.h"

#include <QColor>

namespace zintari {

/// The line around a RoundedBox, drawn inside its edge.
class BoxBorder : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(qreal width READ width WRITE setWidth NOTIFY changed)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)

public:
    using QObject::QObject;

    qreal width() const { return _width; }
    void setWidth(qreal width);
    QColor color() const { return _color; }
    void setColor(const QColor& color);

signals:
    void changed();

private:
    qreal _width = 0;
    QColor _color{Qt::black};
};

/// A filled rectangle with rounded corners and an optional border, drawn in one piece, so that no
/// renderer shows the joins between its corners and its sides under a scale that is not whole.
class RoundedBox : public RenderedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(zintari::BoxBorder* border READ border CONSTANT)

public:
    explicit RoundedBox(QQuickItem* parent = nullptr);

    QColor color() const { return _color; }
    void setColor(const QColor& color);
    qreal radius() const { return _radius; }
    void setRadius(qreal radius);
    BoxBorder* border() { return &_border; }

signals:
    void colorChanged();
    void radiusChanged();

public:
    struct Shape;

protected:
    /// The software renderer paints the box itself; the others draw it as a picture.
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;
    QImage Render(QSize room) const override;

private:
    Shape shape() const;

    QColor _color{Qt::white};
    qreal _radius = 0;
    BoxBorder _border;
};

} // namespace zintari
