/*
 * Takes a user name, an email address and a password typed twice, and hands the first three to
 * UserManager to create an account. Init registers the fields with the base form, and a
 * registration is sent only if BeginSubmit allows it. The other buttons lead to the login form or
 * open the terms and the privacy statement.
 */
#include "online/account/EmailRegisterView.h"

#include "device/analytics/AnalyticsManager.h"
#include "framework/Settings.h"
#include "framework/views/ViewsManager.h"
#include "online/account/FormValidator.h"
#include "online/account/UserManager.h"
#include "platform/Platform.h"

namespace zintari {

void EmailRegisterView::Init()
{
    FormView::Init();
    _usernameField = AddField("UsernameField");
    _emailField = AddField("EmailField");
    _passwordField = AddField("PasswordField");
    _repeatPasswordField = AddField("RepeatPasswordField");
    AddButtons({"RegisterButton", "GoToLoginButton"});
    AddElements({"RegisterHeaderText", "LoginHeaderText", "TermsPanel", "Emblem"});
}

void EmailRegisterView::Show()
{
    FormView::Show();
    // Interaction is switched on only after the time that the elements take to appear.
    After(Settings::elementsAnimationDuration(), [] { ViewsManager::Instance().EnableInteraction(); });
    AnalyticsManager::Instance().TrackView("Aanmelden", "email_registreren", "", "Aanmelden met email",
                                           "[index]");
}

void EmailRegisterView::GoBack()
{
    ReportClick("BackButton");
    LeaveTo(LOGIN_OPTIONS_VIEW);
}

void EmailRegisterView::HandleSubmitButtonClicked()
{
    ReportClick("RegisterButton");
    AnalyticsManager::Instance().TrackClick("Aanmelden", "email_registreren", "", "registreren");
    // The repeated password is not sent; it serves only the comparison in Validate.
    if (BeginSubmit())
        UserManager::Instance().Register({.username = TextOf(_usernameField),
                                          .email = TextOf(_emailField),
                                          .password = TextOf(_passwordField)});
}

void EmailRegisterView::HandleLoginButtonClicked()
{
    ReportClick("LoginButton");
    LeaveTo(EMAIL_LOGIN_VIEW);
}

void EmailRegisterView::HandleTermsButtonClicked()
{
    ReportClick("TermsButton");
    // Opened through the platform's shell without LeaveTo, so this handler does not move to
    // another view.
    Platform::Current().shell->OpenUrl(Settings::INFO_TERMS_URL);
}

void EmailRegisterView::HandlePrivacyButtonClicked()
{
    ReportClick("PrivacyButton");
    Platform::Current().shell->OpenUrl(Settings::INFO_PRIVACY_URL);
}

bool EmailRegisterView::Validate(FormValidator& validator) const
{
    const QString password = TextOf(_passwordField);
    // Checks in the order of the fields and stops at the first failure, so the two passwords are
    // compared only once the first has passed its own check.
    return validator.ValidateUsername(TextOf(_usernameField)) &&
           validator.ValidateEmail(TextOf(_emailField)) && validator.ValidatePassword(password, true) &&
           validator.ValidateRepeatPassword(password, TextOf(_repeatPasswordField));
}

} // namespace zintari
