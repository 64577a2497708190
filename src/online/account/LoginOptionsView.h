#pragma once

#include "framework/views/View.h"
#include "online/wire/Records.h"

namespace zintari {

/// Where the player chooses how to take part: with an account, or as a guest.
class LoginOptionsView : public View
{
    Q_OBJECT
    QML_ELEMENT

public:
    void Show() override;
    void GoBack() override { AskToQuit(); }
    Q_INVOKABLE void HandleFacebookButtonClicked();
    Q_INVOKABLE void HandleAppleButtonClicked();
    Q_INVOKABLE void HandlEmailButtonClicked();
    Q_INVOKABLE void HandleWhyButtonClicked();
    Q_INVOKABLE void HandleGuestButtonClicked();

protected:
    void Init() override;

private:
    void OnFacebookLogInOrRequestPermissions();
    void OnSignInWithApple(const std::optional<AppleUserInfo>& userInfo);
};

} // namespace zintari
