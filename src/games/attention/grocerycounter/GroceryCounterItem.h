#pragma once

#include "engine/Element.h"

namespace zintari {

/// A product that spins as it flies into the cart or out of it. Its instances are pooled.
class GroceryCounterItem : public Element
{
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr QLatin1String TEMPLATE{"GameViews/GroceryCounter/GroceryCounterItem"};

    void Show(const QString& imageID);
    /// From the path's first point.
    void StartMoveInAnimation(const QList<QPointF>& path);
    /// From where it lies, during the question.
    void StartMoveOutAnimation(const QList<QPointF>& path);
    /// From where it lies, when the cart is counted out after the answer.
    void StartFinalMoveAnimation(const QList<QPointF>& path);

signals:
    void OnMoveInCompleted();
    void OnMoveOutCompleted();
    void OnFinalMoveCompleted();

protected:
    void componentComplete() override;

private:
    void Fly(const QList<QPointF>& path, Action completed);
    void Spin();

    bool _spinning = false;
};

} // namespace zintari
