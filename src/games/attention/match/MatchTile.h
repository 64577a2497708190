#pragma once

#include "engine/Element.h"

namespace zintari {

/// One cell of a pattern. Unlit, it hides its "Image" but keeps its place.
class MatchTile : public Element
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor colorOn MEMBER _colorOn NOTIFY colorsChanged)
    Q_PROPERTY(QColor colorBright MEMBER _colorBright NOTIFY colorsChanged)

public:
    void TurnOn();
    void TurnOff() { image()->setVisible(false); }
    void ShowAsSelected() { SetColor(image(), _colorBright); }
    /// Brightens in half of `duration`, stays bright for a second, and dims in the other half.
    void Pulse(float duration);

signals:
    void colorsChanged();

private:
    QQuickItem* image() const { return Find("Image"); }

    QColor _colorOn;
    QColor _colorBright;
};

} // namespace zintari
