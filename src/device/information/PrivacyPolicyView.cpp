/*
 * Shows the consent page, and on acceptance records the consent before the automatic sign-in is
 * attempted. The links to the privacy statement and the terms open through the device's shell and
 * leave the consent as it was.
 */
#include "device/information/PrivacyPolicyView.h"

#include "device/notifications/NotificationManager.h"
#include "framework/Settings.h"
#include "framework/items/LogoItem.h"
#include "framework/views/ViewsManager.h"
#include "online/account/UserManager.h"
#include "platform/Platform.h"

namespace zintari {

void PrivacyPolicyView::Init()
{
    View::Init();
    const ItemList staying = FindAll({"LogoItem", "CenterPanel/HeaderText"});
    _elements = ElementStages{
        staying + FindAll({"CenterPanel/MessageText", "CenterPanel/TermsPanel", "CenterPanel/AcceptButton"}),
        {Find("CenterPanel/AcceptButton/Text")}};
    _elements.Staying(staying);
}

void PrivacyPolicyView::Show()
{
    View::Show();
    ShowElements();
    Find<LogoItem>("LogoItem")->Show();
}

void PrivacyPolicyView::HandleAcceptButtonClicked()
{
    ReportClick("AcceptButton");
    // `NotificationManager::Init` reads this flag, and gives the push service its consent when it
    // is set.
    UserManager::Instance().setAcceptedPrivacyPolicy(true);
    // The flag alone does not reach a push service that is already running, so the consent is
    // passed on here as well.
    NotificationManager::Instance().AcceptPrivacyPolicy();
    HideElements([] {
        ViewsManager::Instance().DisableInteractionWhileWaiting();
        UserManager::Instance().AttemptAutoLogin();
    });
}

void PrivacyPolicyView::HandlePrivacyButtonClicked()
{
    ReportClick("PrivacyButton");
    Platform::Current().shell->OpenUrl(Settings::INFO_PRIVACY_URL);
}

void PrivacyPolicyView::HandleTermsButtonClicked()
{
    ReportClick("TermsButton");
    Platform::Current().shell->OpenUrl(Settings::INFO_TERMS_URL);
}

} // namespace zintari
