#pragma once

#include "framework/popups/Popup.h"

namespace zintari {

/// A question with a cancel and a confirm button. Its result follows `OnCloseCompleted`.
class ConfirmPopup : public DialogPopup
{
    Q_OBJECT
    QML_ELEMENT

public:
    void SetConfirmPopupContent(const QString& title, const QString& message, const QString& cancelButtonText,
                                const QString& confirmButtonText);
    void GoBack() override { HandleCancelButtonClicked(); }
    Q_INVOKABLE void HandleCancelButtonClicked();
    Q_INVOKABLE void HandleConfirmButtonClicked();

signals:
    void OnConfirmed();
    void OnCancelled();

protected:
    void HandleCloseAnimationCompleted() override;

private:
    bool _confirmed = false;
};

} // namespace zintari
