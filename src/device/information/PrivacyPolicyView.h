#pragma once

#include "framework/views/View.h"

namespace zintari {

/// The consent that stands between the start and the sign-in until the player has given it.
class PrivacyPolicyView : public View
{
    Q_OBJECT
    QML_ELEMENT

public:
    void Show() override;
    void GoBack() override { AskToQuit(); }
    Q_INVOKABLE void HandleAcceptButtonClicked();
    Q_INVOKABLE void HandlePrivacyButtonClicked();
    Q_INVOKABLE void HandleTermsButtonClicked();

protected:
    void Init() override;
};

} // namespace zintari
