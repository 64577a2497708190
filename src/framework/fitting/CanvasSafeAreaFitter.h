#pragma once

#include <QQuickItem>

namespace zintari {

/// The box in which the screens stand. It keeps to the screen's safe area and to the shapes that the
/// layouts are made for, and says how many layout units the whole screen is high.
class CanvasSafeAreaFitter : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QSizeF screenSize MEMBER _screenSize NOTIFY shapeChanged)
    /// In pixels from the screen's top-left corner. Left empty, it is the whole screen.
    Q_PROPERTY(QRectF safeArea MEMBER _safeArea NOTIFY shapeChanged)
    Q_PROPERTY(QSizeF widestReferenceResolution MEMBER _widest NOTIFY shapeChanged)
    Q_PROPERTY(QSizeF narrowestReferenceResolution MEMBER _narrowest NOTIFY shapeChanged)
    Q_PROPERTY(QSizeF referenceResolution READ referenceResolution NOTIFY fitted)

public:
    explicit CanvasSafeAreaFitter(QQuickItem* parent = nullptr);

    void FitSafeArea();
    QSizeF referenceResolution() const { return _referenceResolution; }

signals:
    void shapeChanged();
    void fitted();

private:
    QSizeF _screenSize;
    QRectF _safeArea;
    QSizeF _widest;
    QSizeF _narrowest;
    QSizeF _referenceResolution{1, 1};
};

} // namespace zintari
