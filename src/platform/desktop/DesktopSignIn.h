#pragma once

#include "platform/AppleSignIn.h"
#include "platform/FacebookSdk.h"
#include "platform/Notices.h"

namespace zintari {

/// The desktop has no Facebook: nobody is ever logged in, and a player who tries is told so.
class DesktopFacebook final : public FacebookSdk
{
public:
    explicit DesktopFacebook(Notices& notices) : _notices(notices) {}

    void Init(Callback completed) override { completed({}); }
    bool isInitialized() const override { return true; }
    void ActivateApp() override {}

    bool isLoggedIn() const override { return false; }
    AccessToken currentAccessToken() const override { return {}; }
    void RefreshCurrentAccessToken(Callback callback) override;
    void LogInWithReadPermissions(const QStringList& permissions, Callback callback) override;
    void LogOut() override {}

    void Api(const QString& path, Callback callback) override;
    void AppRequest(const QString& message, const QString& title, Callback callback) override;

private:
    Notices& _notices;
};

/// Nor has it Sign in with Apple.
class DesktopAppleSignIn final : public AppleSignIn
{
public:
    explicit DesktopAppleSignIn(Notices& notices) : _notices(notices) {}

    bool isAvailable() const override { return false; }
    void LogIn(Callback callback) override;

private:
    Notices& _notices;
};

} // namespace zintari
