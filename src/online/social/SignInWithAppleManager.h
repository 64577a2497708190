#pragma once

#include "framework/Singleton.h"
#include "online/wire/Records.h"

namespace zintari {

/// Asks Apple for a sign-in, and passes on the result.
class SignInWithAppleManager final : public Singleton<SignInWithAppleManager>
{
    Q_OBJECT

public:
    bool canSignInWithApple() const;
    void SignInWithApple();

signals:
    /// Either the user, or an error text.
    void OnSignInWithApple(const std::optional<zintari::AppleUserInfo>& userInfo, const QString& error);
};

} // namespace zintari
