#pragma once

#include "engine/Element.h"

namespace zintari {

/// A tile with one letter of the hidden word. It goes away when it is tapped.
class LetterItem : public Element
{
    Q_OBJECT
    QML_ELEMENT

public:
    /// Shown as a capital.
    void SetText(const QString& letter) { zintari::SetText(Find("Text"), letter.toUpper()); }
    /// Grows, and takes taps.
    void Show();
    /// Takes no more taps from now on, and shrinks away.
    void Hide();
    void Enable() { SetInputEnabled(this, true); }
    void Disable() { SetInputEnabled(this, false); }

    Q_INVOKABLE void OnButtonClicked();
};

} // namespace zintari
