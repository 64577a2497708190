#pragma once

#include "platform/Platform.h"

namespace zintari {

/// A Facebook whose state a test sets, and whose calls stay open until the test answers them.
class FakeFacebook final : public FacebookSdk
{
public:
    /// Takes the place of the running app's, until that app ends.
    static FakeFacebook& Install()
    {
        Platform::Current().facebook = std::make_unique<FakeFacebook>();
        return static_cast<FakeFacebook&>(*Platform::Current().facebook);
    }

    /// Answers the oldest call that is still open.
    void Reply(const Answer& answer = {}) { _open.takeFirst()(answer); }

    void Init(Callback completed) override { Open("Init", std::move(completed)); }
    bool isInitialized() const override { return initialized; }
    void ActivateApp() override { calls.append("ActivateApp"); }
    bool isLoggedIn() const override { return !token.tokenString.isEmpty(); }
    AccessToken currentAccessToken() const override { return token; }
    void RefreshCurrentAccessToken(Callback callback) override { Open("Refresh", std::move(callback)); }
    void LogInWithReadPermissions(const QStringList& permissions, Callback callback) override
    {
        Open("LogIn " + permissions.join(u' '), std::move(callback));
    }
    void LogOut() override { token = {}; }
    void Api(const QString& path, Callback callback) override { Open(path, std::move(callback)); }
    void AppRequest(const QString& /*message*/, const QString& /*title*/, Callback callback) override
    {
        Open("AppRequest", std::move(callback));
    }

    bool initialized = true;
    /// Logged in while it has a text.
    AccessToken token;
    QStringList calls;

private:
    void Open(const QString& call, Callback callback)
    {
        calls.append(call);
        _open.append(std::move(callback));
    }

    QList<Callback> _open;
};

/// A Sign in with Apple that is available, and gives `answer` at once.
class FakeAppleSignIn final : public AppleSignIn
{
public:
    /// Takes the place of the running app's, until that app ends.
    static FakeAppleSignIn& Install()
    {
        Platform::Current().apple = std::make_unique<FakeAppleSignIn>();
        return static_cast<FakeAppleSignIn&>(*Platform::Current().apple);
    }

    bool isAvailable() const override { return true; }
    void LogIn(Callback callback) override { callback(answer); }

    Answer answer;
};

} // namespace zintari
