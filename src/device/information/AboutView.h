#pragma once

#include "framework/views/View.h"

namespace zintari {

/// A page about the app, with links to the web site, the questions, the privacy statement and the terms.
class AboutView : public View
{
    Q_OBJECT
    QML_ELEMENT

public:
    void Show() override;
    void GoBack() override;
    Q_INVOKABLE void HandleWebsiteButtonClicked();
    Q_INVOKABLE void HandleFAQButtonClicked();
    Q_INVOKABLE void HandlePrivacyButtonClicked();
    Q_INVOKABLE void HandleTermsButtonClicked();

protected:
    void Init() override;

private:
    void OpenLink(const QString& buttonName, const QString& url) const;

    QQuickItem* _backButton = nullptr;
};

} // namespace zintari
