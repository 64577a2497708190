#pragma once

#include "engine/Element.h"

namespace zintari {

/// A tile with one letter of the hidden word. It goes away when it is tapped.
class LetterItem : public Element
{
    Q_OBJECT
    QML_ELEMENT

public:
    /// Grows with that letter as a capital, and takes taps.
    void Show(QChar letter);
    /// Takes no more taps from now on, and shrinks away.
    void Hide();
    void Disable() { SetInputEnabled(this, false); }

    Q_INVOKABLE void OnButtonClicked();
};

} // namespace zintari
