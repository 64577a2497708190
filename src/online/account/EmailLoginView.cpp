/*
 * Takes the email address and password of an existing account and hands them to UserManager. The
 * fields are registered with the base form in Init, and a login is sent only if BeginSubmit allows
 * it.
 */
#include "online/account/EmailLoginView.h"

#include "device/analytics/AnalyticsManager.h"
#include "online/account/FormValidator.h"
#include "online/account/UserManager.h"

namespace zintari {

void EmailLoginView::Init()
{
    FormView::Init();
    _emailField = AddField("EmailField");
    _passwordField = AddField("PasswordField");
    AddButtons({"LoginButton", "ForgotPasswordButton"});
    AddElements({"HeaderText", "Emblem"});
}

void EmailLoginView::GoBack()
{
    ReportClick("BackButton");
    LeaveTo(EMAIL_REGISTER_VIEW);
}

void EmailLoginView::HandleSubmitButtonClicked()
{
    ReportClick("LoginButton");
    // Tracked before BeginSubmit, so a refused form counts as a click too.
    AnalyticsManager::Instance().TrackClick("Aanmelden", "", "", "inloggen");
    if (BeginSubmit())
        UserManager::Instance().Login({.email = TextOf(_emailField), .password = TextOf(_passwordField)},
                                      false);
}

void EmailLoginView::HandleForgotPasswordButtonClicked()
{
    ReportClick("ForgotPasswordButton");
    LeaveTo(FORGOT_PASSWORD_VIEW);
}

bool EmailLoginView::Validate(FormValidator& validator) const
{
    // Stops at the first failure, so the password is not looked at while the email address is
    // wrong.
    return validator.ValidateEmail(TextOf(_emailField)) &&
           validator.ValidatePassword(TextOf(_passwordField), false);
}

} // namespace zintari
