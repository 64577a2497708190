#pragma once

#include <QQuickItem>

namespace zintari {

/// A canvas of one fixed shape, scaled to its parent, with bars where the parent has another shape.
/// Its own size is the target shape in layout units.
class AspectRatioFitter : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

protected:
    void componentComplete() override;

private:
    void RefitAspectRatio();
};

} // namespace zintari
