#pragma once

#include "engine/Element.h"

namespace zintari {

/// The living logo: a glow pulses behind it and highlights sweep over its lettering, from `Show`
/// until its screen hides. Logo.qml gives it its look.
class LogoItem : public Element
{
    Q_OBJECT
    QML_ELEMENT

public:
    /// Starts both loops afresh. With `inPlace` the logo stands at full size at once, because the
    /// screen before had it in the same spot.
    void Show(bool inPlace = false);
    void Hide() { StopTweensInTree(this); }

private:
    void StartGlowFadeIn(float delay);
    void StartShineMove(float delay);
    void PlaceShines(float progress) const;
};

} // namespace zintari
