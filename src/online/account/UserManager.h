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
    /// Guest play chosen on the sign-in choices. The player of a stored sign-in that the server refused
    /// leaves the device; one that could not be tried, as the server was out of reach, stays.
    void PlayAsGuest();
    /// Guest play, also for a player whose server cannot be reached.
    void StartOfflineSession();

signals:
    void OnPasswordReset();
    void OnUserInfoUpdated();

private:
    enum class SignedInWith { Facebook, Other };

    void HandleSignedIn(const User& user, const std::optional<QString>& token, bool isNewAccount,
                        SignedInWith signedInWith = SignedInWith::Other);
    void HandleSocialLoginSuccess(const SocialLoginResult& result, SignedInWith signedInWith);
    void SaveUser(const User& user, const QString& token);
    /// The player before leaves the device without signing out, as when the server refused his stored
    /// sign-in: what he left goes, but for what a guest played and chose since.
    void HandOverDevice(SignedInWith next);
    /// The daily test and the total that it still owes the server, the games' unfinished play and the
    /// reminders' preferences but for a guest's when asked, and the Facebook session of the player who
    /// leaves, unless `next` has just opened it.
    void ClearPlayersPlay(SignedInWith next, bool keepGuestsPlay);

    std::optional<User> _currentUser;
    /// The server refused the stored sign-in in this run, and no player has signed in or out since.
    bool _storedSignInRefused = false;
};

} // namespace zintari
