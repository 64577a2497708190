/*
 * Shows a spinner after a short delay and reports a wait that takes too long. Each way in first
 * cancels the timed calls of the one before, so at most one display and one time-out are pending.
 * A time-out only emits the signal; the overlay stays as it is until told otherwise.
 */
#include "framework/views/LoadingOverlay.h"

namespace zintari {

namespace {

constexpr float DISPLAY_DELAY = 0.7F;
constexpr float MAX_LOADING_TIME = 7;
/// From the lock to the time-out, whether the overlay shows or not.
constexpr float TIME_OUT = DISPLAY_DELAY + MAX_LOADING_TIME;
constexpr float SPIN_DEGREES_PER_FRAME = 2;

} // namespace

void LoadingOverlay::componentComplete()
{
    Element::componentComplete();
    setVisible(false);
    EachFrame([spinner = Find("Spinner")] {
        SetLocalRotation(spinner, LocalRotation(spinner) - SPIN_DEGREES_PER_FRAME);
    });
}

void LoadingOverlay::Show(bool showPermanent, bool showInstant)
{
    CancelTimedCalls();
    if (showInstant) {
        Display();
        return;
    }
    // A wait that ends within 0.7 seconds shows no spinner, because `Hide` cancels this call.
    After(DISPLAY_DELAY, &LoadingOverlay::Display);
    if (!showPermanent)
        After(TIME_OUT, &LoadingOverlay::OnTimedOut);
}

void LoadingOverlay::Watch()
{
    Hide();
    After(TIME_OUT, &LoadingOverlay::OnTimedOut);
}

void LoadingOverlay::Hide()
{
    CancelTimedCalls();
    setVisible(false);
}

void LoadingOverlay::Display()
{
    SetLocalRotation(Find("Spinner"), 0);
    setVisible(true);
}

} // namespace zintari
