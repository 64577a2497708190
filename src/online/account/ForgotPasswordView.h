#pragma once

#include "online/account/FormView.h"

namespace zintari {

/// Has the server mail a new password, and returns to the login form.
class ForgotPasswordView : public FormView
{
    Q_OBJECT
    QML_ELEMENT

public:
    void Show() override;
    void GoBack() override;
    void HandleSubmitButtonClicked() override;

protected:
    void Init() override;
    /// Input is unlocked from the start; doing it again could undo the lock of a quick tap.
    void HandleElementsShown() override {}
    bool Validate(FormValidator& validator) const override;

private:
    void HandlePasswordReset();

    QQuickItem* _emailField = nullptr;
};

} // namespace zintari
