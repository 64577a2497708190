#pragma once

#include "engine/Element.h"

namespace zintari {

/// A product that spins as it flies into the cart or out of it. Its instances are pooled.
class GroceryCounterItem : public Element
{
    Q_OBJECT
    QML_ELEMENT

public:
    void Show(const QString& imageID);
    /// From the path's first point. `landed` runs at its last.
    void StartMoveInAnimation(const QList<QPointF>& path, Action landed);
    /// From where it lies. `gone` runs at the path's last point.
    void StartMoveOutAnimation(const QList<QPointF>& path, Action gone);

protected:
    void componentComplete() override;

private:
    void Fly(const QList<QPointF>& path, Action completed);
    void Spin();

    bool _spinning = false;
};

} // namespace zintari
