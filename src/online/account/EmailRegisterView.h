#pragma once

#include "online/account/FormView.h"

namespace zintari {

/// The form for a new account, and the way to the one for an existing account.
class EmailRegisterView : public FormView
{
    Q_OBJECT
    QML_ELEMENT

public:
    void Show() override;
    void GoBack() override;
    void HandleSubmitButtonClicked() override;
    Q_INVOKABLE void HandleLoginButtonClicked();
    Q_INVOKABLE void HandleTermsButtonClicked();
    Q_INVOKABLE void HandlePrivacyButtonClicked();

protected:
    void Init() override;
    /// Input is unlocked earlier; doing it again could undo the lock of a quick tap.
    void HandleElementsShown() override {}
    bool Validate(FormValidator& validator) const override;

private:
    QQuickItem* _usernameField = nullptr;
    QQuickItem* _emailField = nullptr;
    QQuickItem* _passwordField = nullptr;
    QQuickItem* _repeatPasswordField = nullptr;
};

} // namespace zintari
