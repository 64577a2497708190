/*
 * Computes the box in layout units in which the screen is as wide as the widest reference shape,
 * so only heights and the vertical position vary. A change to any input property runs the fit
 * again, and nothing is set until the screen and both reference shapes have a size.
 */
#include "framework/fitting/CanvasSafeAreaFitter.h"

namespace zintari {

namespace {

qreal Aspect(QSizeF size)
{
    return size.width() / size.height();
}

} // namespace

CanvasSafeAreaFitter::CanvasSafeAreaFitter(QQuickItem* parent) : QQuickItem(parent)
{
    connect(this, &CanvasSafeAreaFitter::shapeChanged, this, &CanvasSafeAreaFitter::FitSafeArea);
}

void CanvasSafeAreaFitter::FitSafeArea()
{
    if (_screenSize.isEmpty() || _widest.isEmpty() || _narrowest.isEmpty())
        return;

    const QRectF safe = _safeArea.isEmpty() ? QRectF({}, _screenSize) : _safeArea;
    const qreal safeAspect = Aspect(safe.size());
    const qreal screenAspect = Aspect(_screenSize);
    const qreal clampedAspect = std::clamp(safeAspect, Aspect(_narrowest), Aspect(_widest));

    qreal referenceHeight = _widest.height();
    if (safeAspect > Aspect(_widest))
        referenceHeight *= _screenSize.height() / safe.height();
    else if (Aspect(_widest) > screenAspect)
        referenceHeight = _widest.width() / screenAspect;

    const qreal boxHeight = _widest.width() / clampedAspect;
    qreal bottomInset = 0;
    // A safe area taller than the narrowest shape leaves equal bars above and below. With a width
    // of 1000, a safe aspect of 0.5 and a clamped one of 1, the inset is (2000 - 1000) / 2 = 500.
    if (safeAspect < clampedAspect)
        bottomInset = (_widest.width() / safeAspect - boxHeight) / 2;
    if (safeAspect > screenAspect)
        bottomInset += (_screenSize.height() - safe.bottom()) / _screenSize.height() * referenceHeight;

    _referenceResolution = {_widest.width(), referenceHeight};
    setY(referenceHeight - bottomInset - boxHeight);
    setSize({_widest.width(), boxHeight});
    emit fitted();
}

} // namespace zintari
