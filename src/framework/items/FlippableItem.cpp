/*
 * Turns the card by an angle at which 0 shows the front, 180 the back and 90 the edge. Each flip
 * picks a start and an end angle and hands them to one shared routine, which animates the turn,
 * swaps the visible side on the way and settles on a resting angle. The sides are looked up at the
 * first showing, so that must come before a flip.
 */
#include "framework/items/FlippableItem.h"

namespace zintari {

void FlippableItem::Init()
{
    _initialized = true;
    _frontSide = Find("FrontSide");
    _backSide = Find("BackSide");
    _flipInProgress = false;
    // Turned once more, the back reads the right way round when the card shows it.
    SetTurn(_backSide, 180);
    InitTimingVariables();
}

void FlippableItem::InitTimingVariables()
{
    _flipDuration = DEFAULT_DURATION;
    _flipDelay = DEFAULT_DELAY;
}

void FlippableItem::ShowWithProperSide(Side side)
{
    if (!_initialized)
        Init();
    _flipInProgress = false;
    // For the edge-on side both faces are hidden.
    _frontSide->setVisible(side == Side::FRONT);
    _backSide->setVisible(side == Side::BACK);
    SetTurn(this, side == Side::FRONT ? 0.0F : side == Side::BACK ? 180.0F : 90.0F);
}

void FlippableItem::Hide()
{
    StopTweens(this);
    _flipInProgress = false;
    DropSubscribers(&FlippableItem::OnFlipToFrontStarted, &FlippableItem::OnFlipToBackStarted,
                    &FlippableItem::OnFlipToSideStarted, &FlippableItem::OnFlipToFrontCompleted,
                    &FlippableItem::OnFlipToBackCompleted, &FlippableItem::OnFlipToSideCompleted);
}

void FlippableItem::FlipToFront()
{
    // Edge-on at 90 looks the same as at 270, and from there the front is a quarter turn away, at
    // 360, without passing the back.
    const float from = Turn(this) == 90 ? 270 : Turn(this);
    Flip(from, 360, from == 270, 0, &FlippableItem::OnFlipToFrontStarted,
         &FlippableItem::OnFlipToFrontCompleted);
}

void FlippableItem::FlipToBack()
{
    const float from = Turn(this) == 270 ? 90 : Turn(this);
    Flip(from, 180, from == 90, 180, &FlippableItem::OnFlipToBackStarted,
         &FlippableItem::OnFlipToBackCompleted);
}

void FlippableItem::FlipToSide()
{
    const float from = Turn(this);
    // From the back the card turns on to 270 rather than returning to 90; it then rests at 90 all
    // the same.
    Flip(from, from == 180 ? 270 : 90, true, 90, &FlippableItem::OnFlipToSideStarted,
         &FlippableItem::OnFlipToSideCompleted);
}

void FlippableItem::Flip(float from, float to, bool quarterTurn, float restingAngle, Event started,
                         Event completed)
{
    StopTweens(this);
    _flipInProgress = true;
    const Timing timing{quarterTurn ? _flipDuration / 2 : _flipDuration, Ease::InOutQuad, _flipDelay};
    ValueTo(this, from, to, timing, [this](float angle) {
        HandleFlipUpdated(angle);
    }).OnStart([this, started] {
          emit(this->*started)();
      }).Then([this, restingAngle, completed] {
        // Brings 360 back to 0 and 270 back to 90, the angles that the next flip reckons from.
        SetTurn(this, restingAngle);
        // Cleared before the signal, so a subscriber sees the flip as finished and can start
        // another.
        _flipInProgress = false;
        emit(this->*completed)();
    });
}

void FlippableItem::HandleFlipUpdated(float angle)
{
    SetTurn(this, angle);
    const bool showsBack = angle > 90 && angle < 270;
    _frontSide->setVisible(!showsBack);
    _backSide->setVisible(showsBack);
}

} // namespace zintari
