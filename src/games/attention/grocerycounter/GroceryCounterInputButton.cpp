/*
 * Reads the button's answer from its label once, in Init, so that a click only lights the button
 * and emits the stored number.
 */
#include "games/attention/grocerycounter/GroceryCounterInputButton.h"

namespace zintari {

void GroceryCounterInputButton::Init()
{
    const QString label = TextOf(Find("Text"));
    bool isNumber = false;
    _buttonNumber = label.toInt(&isNumber);
    if (!isNumber)
        throw LookupError("The answer button \"" + label + "\" has no number");
}

void GroceryCounterInputButton::HandleInputButtonClicked()
{
    DisplayAsSelected();
    emit OnInputButtonClicked(_buttonNumber);
}

void GroceryCounterInputButton::setSelected(bool selected)
{
    // exchange returns the old value, so selecting a button that is already selected emits
    // nothing.
    if (std::exchange(_selected, selected) != selected)
        emit selectedChanged();
}

} // namespace zintari
