#include "framework/views/LoadingOverlay.h"

namespace zintari {

namespace {

constexpr float DISPLAY_DELAY = 0.7F;
constexpr float MAX_LOADING_TIME = 7;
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
    After(DISPLAY_DELAY, &LoadingOverlay::Display);
    if (!showPermanent)
        After(DISPLAY_DELAY + MAX_LOADING_TIME, &LoadingOverlay::OnTimedOut);
}

void LoadingOverlay::Watch()
{
    Hide();
    After(DISPLAY_DELAY + MAX_LOADING_TIME, &LoadingOverlay::OnTimedOut);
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
