/*
 * Runs a popup from opening to closing and announces each step by signal, which the popups manager
 * uses to stack and release it. Opening scales it up with interaction disabled; closing hides it
 * and completes in the same call.
 */
#include "framework/popups/Popup.h"

#include "framework/views/ViewsManager.h"

namespace zintari {

namespace {

constexpr float OPEN_ANIMATION_DURATION = 0.3F;

} // namespace

void Popup::Open(bool closeOnOverlayClicked)
{
    _closeOnOverlayClicked = closeOnOverlayClicked;
    emit OnOpenStarted();
    StartOpenAnimation();
}

void Popup::Close()
{
    // The flag is never reset, so the close signals go out once and a closed popup cannot be
    // closed again.
    if (std::exchange(_closed, true))
        return;
    emit OnCloseStarted();
    setVisible(false);
    HandleCloseAnimationCompleted();
}

void Popup::StartOpenAnimation()
{
    ViewsManager::Instance().DisableInteraction();
    // Shrunk before it is made visible, so it does not flash at full size.
    SetLocalScale(this, 0);
    setVisible(true);
    // On the real clock, or a popup would never open while the game is paused.
    ScaleTo(this, 1, {OPEN_ANIMATION_DURATION, Ease::OutBack, 0, Clock::Real}).Then([this] {
        if (!_closed)
            HandleOpenAnimationCompleted();
    });
}

void Popup::HandleOpenAnimationCompleted()
{
    ViewsManager::Instance().EnableInteraction();
    emit OnOpenCompleted();
}

void Popup::HandleCloseAnimationCompleted()
{
    emit OnCloseCompleted();
}

void Popup::ReportClick(const QString& buttonName) const
{
    ViewsManager::Instance().ReportLabelledClick("Popup." + objectName() + '.' + buttonName);
}

void DialogPopup::SetDialogPopupContent(const QString& title, const QString& message)
{
    SetText(Find("HeaderPanel/HeaderText"), title);
    SetText(Find("ContentPanel/MessageText"), message);
}

} // namespace zintari
