#pragma once

#include "framework/Singleton.h"
#include "online/wire/Results.h"

namespace zintari {

/// Holds the signed-in account and the player's consent to the privacy policy, carries out every
/// account operation, and decides which screen follows a sign-in.
class UserManager final : public Singleton<UserManager>
{
    Q_OBJECT

public:
    static constexpr int MAX_NAME_LENGTH_SHORT = 14;
    static constexpr int MAX_NAME_LENGTH_LONG = 17;

    /// A name of more than `maxNameLength` 16-bit units is cut before that length, between two
    /// characters as the player sees them, and ends in three dots.
    static QString GetCappedUsername(const QString& name, int maxNameLength);

    /// None for a guest.
    const std::optional<User>& currentUser() const { return _currentUser; }

    bool acceptedPrivacyPolicy() const;
    void setAcceptedPrivacyPolicy(bool accepted);

    /// Signs in with the stored id and token; without them it shows the login options.
    void AttemptAutoLogin();
    void Login(const User& user, bool usingAutoLogin);
    void Register(const User& user);
    void FacebookLogin(const QString& accessToken);
    void AppleLogin(const AppleUserInfo& userInfo);
    void UpdateUserInfo(const User& changes);
    void ResetPassword(const User& user);
    void Logout();
    /// The server no longer takes the token: the player is signed in to nothing. What he left on this
    /// device stays until another player signs in, as he may well sign in again.
    void HandleTokenRefused();
    /// Guest play.
    void StartOfflineSession();

signals:
    void OnPasswordReset();
    void OnUserInfoUpdated();

private:
    void HandleSignedIn(const User& user, const std::optional<QString>& token, bool isNewAccount);
    void HandleSocialLoginSuccess(const SocialLoginResult& result);
    void SaveUser(const User& user, const QString& token);
    /// The daily test and the total that it still owes the server, the games' unfinished play and the
    /// reminders of the player who leaves.
    void ClearPlayersPlay();

    std::optional<User> _currentUser;
};

} // namespace zintari
