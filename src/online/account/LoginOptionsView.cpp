/*
 * Offers the ways to take part and passes the player's choice on. The Facebook and Apple buttons
 * lock input and start a sign-in, whose outcome arrives through the signals that Show subscribes
 * to. An outcome without a sign-in unlocks input again, while a successful one goes to UserManager
 * under the loading lock. The email button leads to the registration form, and the guest button to
 * play without an account.
 */
#include "online/account/LoginOptionsView.h"

#include "device/analytics/AnalyticsManager.h"
#include "framework/items/LogoItem.h"
#include "framework/language/LanguageTextIDs.h"
#include "framework/views/ViewsManager.h"
#include "online/account/UserManager.h"
#include "online/social/FacebookManager.h"
#include "online/social/SignInWithAppleManager.h"

namespace zintari {

void LoginOptionsView::Init()
{
    View::Init();
    QQuickItem* logo = Find("LogoItem");
    _elements = ElementStages{{logo}, {Find("CenterPanel/WhyButton/Text")}}.Staying({logo});
    _elements.Add({{}, {Find("CenterPanel/AppleButton/TextImage")}});
    // This is settled once, in Init; Show does not ask again.
    Find("CenterPanel/AppleButton")->setVisible(SignInWithAppleManager::Instance().canSignInWithApple());
    for (QQuickItem* button :
         FindChildren(Find("CenterPanel"), {"FacebookButton", "AppleButton", "EmailButton", "GuestButton"}))
        _elements.Add(
            ElementStages{{button}, {FindChild(button, "Text")}}.Finally({FindChild(button, "Icon")}));
}

void LoginOptionsView::Show()
{
    View::Show();
    // Both subscriptions are made before ShowElements, ahead of the taps that start a sign-in.
    Subscribe(&FacebookManager::Instance(), &FacebookManager::OnLogInOrRequestPermissions,
              &LoginOptionsView::OnFacebookLogInOrRequestPermissions);
    Subscribe(&SignInWithAppleManager::Instance(), &SignInWithAppleManager::OnSignInWithApple,
              &LoginOptionsView::OnSignInWithApple);
    ShowElements();
    Find<LogoItem>("LogoItem")->Show(cameFrom(PRIVACY_POLICY_VIEW));
}

void LoginOptionsView::HandleFacebookButtonClicked()
{
    ReportClick("FacebookButton");
    AnalyticsManager::Instance().TrackClick("Aanmelden", "facebook_registreren", "", "facebook_aanmelden");
    // The lock outlasts this method, so no second choice can be made while the sign-in runs. The
    // handler of the outcome decides what becomes of it.
    ViewsManager::Instance().DisableInteraction();
    FacebookManager::Instance().LogInOrRequestPermissions(
        {FacebookManager::EMAIL_PERMISSION, FacebookManager::USER_FRIENDS_PERMISSION});
}

void LoginOptionsView::HandleAppleButtonClicked()
{
    ReportClick("AppleButton");
    AnalyticsManager::Instance().TrackClick("Aanmelden", "apple_registreren", "", "apple_aanmelden");
    ViewsManager::Instance().DisableInteraction();
    SignInWithAppleManager::Instance().SignInWithApple();
}

void LoginOptionsView::HandlEmailButtonClicked()
{
    ReportClick("EmailButton");
    LeaveTo(EMAIL_REGISTER_VIEW);
}

void LoginOptionsView::HandleWhyButtonClicked()
{
    ReportClick("WhyButton");
    ViewsManager::Instance().ShowMessagePopup(LanguageTextIDs::REGISTER_BENEFITS_POPUP_TITLE,
                                              LanguageTextIDs::REGISTER_BENEFITS_POPUP_MESSAGE);
}

void LoginOptionsView::HandleGuestButtonClicked()
{
    ReportClick("GuestButton");
    AnalyticsManager::Instance().TrackClick("Speel_als_gast", "", "", "speel_als_gast");
    // PlayAsGuest switches to the main menu, so it is left to the callback of HideElements instead
    // of being called at once.
    HideElements([] { UserManager::Instance().PlayAsGuest(); });
}

void LoginOptionsView::OnFacebookLogInOrRequestPermissions()
{
    const FacebookManager& facebook = FacebookManager::Instance();
    ViewsManager& views = ViewsManager::Instance();
    // The signal carries no result, so the outcome is read from the manager. Not being logged in
    // is ruled out first, since the permission matters only for a player who is.
    if (!facebook.isLoggedIn()) {
        views.EnableInteraction();
    } else if (facebook.HasPermission(FacebookManager::EMAIL_PERMISSION)) {
        // Only the email permission is required: a player who refused the one for friends still
        // gets here. The loading lock now covers the request to the server.
        views.DisableInteractionWhileLoading();
        UserManager::Instance().FacebookLogin(facebook.accessToken());
    } else {
        // The player is logged in to Facebook but withheld the email address. No request goes to
        // the server, and the popup tells why.
        views.ShowMessagePopup(LanguageTextIDs::ERROR_NO_FACEBOOK_EMAIL_TITLE,
                               LanguageTextIDs::ERROR_NO_FACEBOOK_EMAIL_MESSAGE);
    }
}

void LoginOptionsView::OnSignInWithApple(const std::optional<AppleUserInfo>& userInfo)
{
    // An empty value means that no sign-in came about, so input is unlocked for another try or
    // another choice.
    if (userInfo) {
        ViewsManager::Instance().DisableInteractionWhileLoading();
        UserManager::Instance().AppleLogin(*userInfo);
    } else {
        ViewsManager::Instance().EnableInteraction();
    }
}

} // namespace zintari
