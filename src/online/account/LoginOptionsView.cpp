#include "online/account/LoginOptionsView.h"

#include "device/analytics/AnalyticsManager.h"
#include "framework/items/LogoItem.h"
#include "framework/language/LanguageTextIDs.h"
#include "framework/views/ViewsManager.h"
#include "online/account/UserManager.h"

namespace zintari {

void LoginOptionsView::Init()
{
    View::Init();
    QQuickItem* logo = Find("LogoItem");
    _elements = ElementStages{{logo}, {Find("CenterPanel/WhyButton/Text")}}.Staying({logo});
    for (QQuickItem* button : FindAll({"CenterPanel/EmailButton", "CenterPanel/GuestButton"}))
        _elements.Add(
            ElementStages{{button}, {FindChild(button, "Text")}}.Finally({FindChild(button, "Icon")}));
}

void LoginOptionsView::Show()
{
    View::Show();
    ShowElements();
    Find<LogoItem>("LogoItem")->Show(cameFrom(PRIVACY_POLICY_VIEW));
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
    HideElements([] { UserManager::Instance().StartOfflineSession(); });
}

} // namespace zintari
