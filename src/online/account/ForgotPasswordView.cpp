/*
 * Sends the typed email address to UserManager for a password reset, and goes back to the login
 * form once the player has closed the popup that confirms it. Show subscribes to the reset signal
 * before it unlocks input, so the answer to a submit finds its handler in place.
 */
#include "online/account/ForgotPasswordView.h"

#include "framework/language/LanguageTextIDs.h"
#include "framework/popups/AlertPopup.h"
#include "framework/views/ViewsManager.h"
#include "online/account/FormValidator.h"
#include "online/account/UserManager.h"

namespace zintari {

void ForgotPasswordView::Init()
{
    FormView::Init();
    _emailField = AddField("EmailField");
    AddButtons({"SubmitButton"});
    AddElements({"HeaderText", "Emblem"});
}

void ForgotPasswordView::Show()
{
    FormView::Show();
    Subscribe(&UserManager::Instance(), &UserManager::OnPasswordReset,
              &ForgotPasswordView::HandlePasswordReset);
    ViewsManager::Instance().EnableInteraction();
}

void ForgotPasswordView::GoBack()
{
    ReportClick("BackButton");
    LeaveTo(EMAIL_LOGIN_VIEW);
}

void ForgotPasswordView::HandleSubmitButtonClicked()
{
    ReportClick("SubmitButton");
    // BeginSubmit has locked input when it returns true; when it returns false the alert is
    // already on screen and no request goes out.
    if (BeginSubmit())
        UserManager::Instance().ResetPassword({.email = TextOf(_emailField)});
}

bool ForgotPasswordView::Validate(FormValidator& validator) const
{
    return validator.ValidateEmail(TextOf(_emailField));
}

void ForgotPasswordView::HandlePasswordReset()
{
    const AlertPopup* popup =
        ViewsManager::Instance().ShowMessagePopup(LanguageTextIDs::RESET_PASSWORD_SUCCESS_POPUP_TITLE,
                                                  LanguageTextIDs::RESET_PASSWORD_SUCCESS_POPUP_MESSAGE);
    Subscribe(popup, &Popup::OnCloseCompleted, [this] { LeaveTo(EMAIL_LOGIN_VIEW); });
}

} // namespace zintari
