/*
 * Turns mouse and hover events into three flags, from which the selection state is derived. A
 * click is emitted when the button is released over the item while it still counts as pressed.
 */
#include "framework/items/Button.h"

namespace zintari {

Button::Button(QQuickItem* parent) : Element(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
}

Button::SelectionState Button::selectionState() const
{
    // Comes first, so a button that stops being interactable while held no longer counts as
    // pressed, and its release is no click.
    if (!_interactable)
        return SelectionState::Disabled;
    if (_held)
        return SelectionState::Pressed;
    return _hovered ? SelectionState::Highlighted : SelectionState::Normal;
}

void Button::Press()
{
    if (isVisible() && isEnabled() && _interactable)
        emit clicked();
}

void Button::mousePressEvent(QMouseEvent* /*event*/)
{
    Change(_held, true);
}

void Button::mouseMoveEvent(QMouseEvent* event)
{
    Change(_held, contains(event->position()));
}

void Button::mouseReleaseEvent(QMouseEvent* event)
{
    // Decided before the held flag is cleared, since the pressed state depends on it.
    const bool isClick = pressed() && isEnabled() && contains(event->position());
    Change(_held, false);
    if (isClick)
        emit clicked();
}

void Button::mouseUngrabEvent()
{
    Change(_held, false);
}

void Button::hoverEnterEvent(QHoverEvent* /*event*/)
{
    Change(_hovered, isEnabled());
}

void Button::hoverLeaveEvent(QHoverEvent* /*event*/)
{
    Change(_hovered, false);
}

void Button::itemChange(ItemChange change, const ItemChangeData& data)
{
    Element::itemChange(change, data);
    // A hidden or disabled button drops both flags, so it does not come back looking pressed or
    // hovered.
    if ((change == ItemEnabledHasChanged || change == ItemVisibleHasChanged) && !data.boolValue) {
        Change(_held, false);
        Change(_hovered, false);
    }
}

void Button::Change(bool& flag, bool value)
{
    if (std::exchange(flag, value) != value)
        emit selectionStateChanged();
}

} // namespace zintari
