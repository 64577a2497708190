/*
 * Writes the texts into children found by path, so the layout must keep those names, and reports
 * the click before closing.
 */
#include "framework/popups/AlertPopup.h"

namespace zintari {

void AlertPopup::SetAlertPopupContent(const QString& title, const QString& message,
                                      const QString& closeButtonText)
{
    SetDialogPopupContent(title, message);
    SetText(Find("ButtonsPanel/CloseButton/Text"), closeButtonText);
}

void AlertPopup::HandleCloseButtonClicked()
{
    ReportClick("CloseButton");
    Close();
}

} // namespace zintari
