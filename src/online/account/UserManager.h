#pragma once

#include "framework/Singleton.h"
#include "online/wire/Records.h"

namespace zintari {

/// Holds the signed-in account and the player's consent to the privacy policy.
class UserManager final : public Singleton<UserManager>
{
    Q_OBJECT

public:
    /// None for a guest.
    const std::optional<User>& currentUser() const { return _currentUser; }

    bool acceptedPrivacyPolicy() const;
    void setAcceptedPrivacyPolicy(bool accepted);

    void AttemptAutoLogin();
    /// Guest play.
    void StartOfflineSession();

private:
    std::optional<User> _currentUser;
};

} // namespace zintari
