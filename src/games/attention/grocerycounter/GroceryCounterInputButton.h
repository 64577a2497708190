#pragma once

#include "engine/Element.h"

namespace zintari {

/// An answer button, which stands for the number in its "Text". GroceryCounterAnswer.qml gives it its look.
class GroceryCounterInputButton : public Element
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool selected MEMBER _selected WRITE setSelected NOTIFY selectedChanged)

public:
    /// Throws LookupError when the label is not a whole number.
    void Init();
    void DisplayAsDefault() { setSelected(false); }
    void DisplayAsSelected() { setSelected(true); }
    Q_INVOKABLE void HandleInputButtonClicked();

signals:
    void OnInputButtonClicked(int buttonValue);
    void selectedChanged();

private:
    void setSelected(bool selected);

    int _buttonNumber = 0;
    bool _selected = false;
};

} // namespace zintari
