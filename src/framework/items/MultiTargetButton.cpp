/*
 * Keeps `_tint` in step with the button's state. Each change of colours, selection state or lock
 * goes through DoStateTransition, which takes the target from StateColor and either sets it or
 * fades to it over 0.1 seconds.
 */
#include "framework/items/MultiTargetButton.h"

namespace zintari {

namespace {

constexpr float FADE_DURATION = 0.1F;

} // namespace

MultiTargetButton::MultiTargetButton(QQuickItem* parent) : Button(parent)
{
    connect(this, &MultiTargetButton::colorBlockChanged, this, [this] { DoStateTransition(true); });
    // A press shows at once, as does a change while hidden; other state changes fade.
    connect(this, &Button::selectionStateChanged, this,
            [this] { DoStateTransition(pressed() || !isVisible()); });
}

void MultiTargetButton::setUnlocked(bool unlocked)
{
    if (std::exchange(_unlocked, unlocked) == unlocked)
        return;
    DoStateTransition(true);
    emit unlockedChanged();
}

void MultiTargetButton::DoStateTransition(bool instant)
{
    const auto setTint = [this](const QColor& tint) {
        if (std::exchange(_tint, tint) != tint)
            emit tintChanged();
    };
    // Stop the old fade first, or it would keep writing its own colours. The new one starts from
    // the current `_tint`, so an interrupted fade does not jump.
    StopTweens(&_fader);
    if (instant)
        setTint(StateColor());
    else
        ColorTo(&_fader, _tint, StateColor(), {FADE_DURATION, Ease::Linear, 0, Clock::Real}, setTint);
}

QColor MultiTargetButton::StateColor() const
{
    switch (_unlocked ? selectionState() : SelectionState::Disabled) {
    case SelectionState::Normal:
        return _normalColor;
    case SelectionState::Highlighted:
        return _highlightedColor;
    case SelectionState::Pressed:
        return _pressedColor;
    case SelectionState::Disabled:
        break;
    }
    return _disabledColor;
}

} // namespace zintari
