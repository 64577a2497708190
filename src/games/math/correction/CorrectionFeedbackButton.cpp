/*
 * Switches an answer button between its default, selected and feedback looks, using a selection
 * indicator and a set of feedback icons. Selecting or resetting the button also clears the icons,
 * so old feedback does not linger.
 */
#include "games/math/correction/CorrectionFeedbackButton.h"

#include "framework/audio/AudioManager.h"

namespace zintari {

namespace {

constexpr float FEEDBACK_DISPLAY_DURATION = 1.5F;

} // namespace

void CorrectionFeedbackButton::Show()
{
    SetSelected(false);
    icons().Reset();
}

void CorrectionFeedbackButton::DisplayAsDefault()
{
    SetSelected(false);
    icons().Hide();
}

void CorrectionFeedbackButton::DisplayAsSelected()
{
    SetSelected(true);
    icons().Reset();
}

// Leaves the selection indicator as it is. OnFeedbackAnimationCompleted follows 1.5 seconds later.
void CorrectionFeedbackButton::StartFeedbackAnimation(bool answeredCorrectly)
{
    icons().Show(answeredCorrectly);
    PlaySound(answeredCorrectly ? AudioIDs::TIMER_CORRECT : AudioIDs::INCORRECT);
    After(FEEDBACK_DISPLAY_DURATION, &CorrectionFeedbackButton::OnFeedbackAnimationCompleted);
}

void CorrectionFeedbackButton::SetSelected(bool selected)
{
    Find("SelectionIndicator")->setVisible(selected);
}

} // namespace zintari
