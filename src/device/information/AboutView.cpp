#include "device/information/AboutView.h"

#include "framework/Settings.h"
#include "platform/Platform.h"

namespace zintari {

void AboutView::Init()
{
    View::Init();
    _backButton = Find("TopBar/BackButton");
    // The page's content comes in, then the back button; the title stays as it stands.
    _elements = ElementStages{Find("CenterPanel/ScrollContentPanel")->childItems(), {_backButton}};
}

void AboutView::Show()
{
    View::Show();
    ScrollToTop(Find("CenterPanel"));
    // The back button starts as it was left: on the first visit it is simply there.
    const QVector2D backButtonScale = LocalScale(_backButton);
    ShowElements();
    SetLocalScale(_backButton, backButtonScale);
}

void AboutView::GoBack()
{
    ReportClick("BackButton");
    LeaveTo(SETTINGS_VIEW);
}

void AboutView::HandleWebsiteButtonClicked()
{
    OpenLink("WebsiteButton", Settings::INFO_WEBSITE_URL);
}

void AboutView::HandleFAQButtonClicked()
{
    OpenLink("FAQButton", Settings::INFO_FAQ_URL);
}

void AboutView::HandlePrivacyButtonClicked()
{
    OpenLink("PrivacyButton", Settings::INFO_PRIVACY_URL);
}

void AboutView::HandleTermsButtonClicked()
{
    OpenLink("TermsButton", Settings::INFO_TERMS_URL);
}

void AboutView::OpenLink(const QString& buttonName, const QString& url) const
{
    ReportClick(buttonName);
    Platform::Current().shell->OpenUrl(url);
}

} // namespace zintari
