/*
 * Declares the one-button dialog, in which the back key runs the button's own handler and so
 * counts as a click too.
 */
#pragma once

#include "framework/popups/Popup.h"

namespace zintari {

/// A message with one button.
class AlertPopup : public DialogPopup
{
    Q_OBJECT
    QML_ELEMENT

public:
    void SetAlertPopupContent(const QString& title, const QString& message, const QString& closeButtonText);
    void GoBack() override { HandleCloseButtonClicked(); }
    Q_INVOKABLE void HandleCloseButtonClicked();
};

} // namespace zintari
