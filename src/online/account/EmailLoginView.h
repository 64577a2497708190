/*
 * Declares the login form, which adds two fields and a way to the forgotten password screen to the
 * common form.
 */
#pragma once

#include "online/account/FormView.h"

namespace zintari {

/// The form for an existing account.
class EmailLoginView : public FormView
{
    Q_OBJECT
    QML_ELEMENT

public:
    void GoBack() override;
    void HandleSubmitButtonClicked() override;
    Q_INVOKABLE void HandleForgotPasswordButtonClicked();

protected:
    void Init() override;
    bool Validate(FormValidator& validator) const override;

private:
    // Both fields are null until Init has run.
    QQuickItem* _emailField = nullptr;
    QQuickItem* _passwordField = nullptr;
};

} // namespace zintari
