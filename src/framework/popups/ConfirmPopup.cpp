/*
 * Fills the two-button dialog, remembers which button closed it, and emits the result once closing
 * is done.
 */
#include "framework/popups/ConfirmPopup.h"

namespace zintari {

void ConfirmPopup::SetConfirmPopupContent(const QString& title, const QString& message,
                                          const QString& cancelButtonText, const QString& confirmButtonText)
{
    SetDialogPopupContent(title, message);
    SetText(Find("ButtonsPanel/CancelButton/Text"), cancelButtonText);
    SetText(Find("ButtonsPanel/ConfirmButton/Text"), confirmButtonText);
}

void ConfirmPopup::HandleCancelButtonClicked()
{
    ReportClick("CancelButton");
    Close();
}

void ConfirmPopup::HandleConfirmButtonClicked()
{
    ReportClick("ConfirmButton");
    // Must be set before Close, which runs through to HandleCloseAnimationCompleted before it
    // returns.
    _confirmed = true;
    Close();
}

void ConfirmPopup::HandleCloseAnimationCompleted()
{
    // The popups manager takes the popup off its stack here, so a listener to the result can open
    // the next one.
    DialogPopup::HandleCloseAnimationCompleted();
    if (_confirmed)
        emit OnConfirmed();
    else
        emit OnCancelled();
}

} // namespace zintari
