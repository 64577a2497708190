#include "online/account/UserManager.h"

#include "device/notifications/NotificationManager.h"
#include "engine/Engine.h"
#include "framework/Settings.h"
#include "framework/views/ViewsManager.h"
#include "gameflow/catalogue/GamesManager.h"
#include "online/client/ServerClient.h"
#include "online/social/FacebookManager.h"
#include "online/statistics/StatisticsManager.h"

#include <QTextBoundaryFinder>

namespace zintari {

namespace {

constexpr QLatin1String USER_ID_SAVE_ID{"UserID"};
constexpr QLatin1String USER_TOKEN_SAVE_ID{"UserToken"};
constexpr QLatin1String ACCEPTED_PRIVACY_POLICY_SAVE_ID{"AcceptedPrivacyPolicy"};
constexpr QLatin1String LAST_VIEWED_FEATURES_VERSION_SAVE_ID{"LastViewedFeaturesVersion"};

void StoreCredentials(int id, const QString& token)
{
    const Preferences::Batch batch(Prefs());
    Prefs().SetInt(USER_ID_SAVE_ID, id);
    Prefs().SetString(USER_TOKEN_SAVE_ID, token);
}

void EnterMainMenu()
{
    Prefs().SetInt(LAST_VIEWED_FEATURES_VERSION_SAVE_ID, Settings::NEW_FEATURES_VERSION);
    ViewsManager::Instance().ShowView(View::MAIN_MENU_VIEW);
}

} // namespace

QString UserManager::GetCappedUsername(const QString& name, int maxNameLength)
{
    if (name.size() <= maxNameLength)
        return name;
    // The cut falls between the characters a player sees, so that no emoji or accent is split.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, name);
    characters.setPosition(maxNameLength - 1);
    if (!characters.isAtBoundary())
        characters.toPreviousBoundary();
    return name.left(characters.position()) + "...";
}

bool UserManager::acceptedPrivacyPolicy() const
{
    return Prefs().GetInt(ACCEPTED_PRIVACY_POLICY_SAVE_ID) == 1;
}

void UserManager::setAcceptedPrivacyPolicy(bool accepted)
{
    Prefs().SetInt(ACCEPTED_PRIVACY_POLICY_SAVE_ID, accepted ? 1 : 0);
}

void UserManager::AttemptAutoLogin()
{
    _currentUser.reset();
    const User stored{.id = Prefs().GetInt(USER_ID_SAVE_ID), .token = Prefs().GetString(USER_TOKEN_SAVE_ID)};
    if (stored.id != 0 && !stored.token->isEmpty()) {
        Login(stored, true);
        return;
    }
    // An id without its token cannot sign in any more than a refused one.
    _storedSignInRefused = stored.id != 0;
    ViewsManager::Instance().ShowView(View::LOGIN_OPTIONS_VIEW);
}

void UserManager::Login(const User& user, bool usingAutoLogin)
{
    const auto handleResult = [this, usingAutoLogin](const LoginResult& result) {
        if (result.success) {
            HandleSignedIn(*result.user, result.token, false);
            return;
        }
        if (usingAutoLogin)
            HandleTokenRefused();
        ViewsManager::Instance().ShowView(View::LOGIN_OPTIONS_VIEW);
    };
    ServerClient::Instance().Send(LoginRequest{{.user = user}}, handleResult,
                                  usingAutoLogin ? OnRefusal::ReturnNonCritical : OnRefusal::Report);
}

void UserManager::Register(const User& user)
{
    ServerClient::Instance().Send(RegisterRequest{{.user = user}}, [this](const RegisterResult& result) {
        HandleSignedIn(*result.user, result.token, true);
    });
}

void UserManager::FacebookLogin(const QString& accessToken)
{
    ServerClient::Instance().Send(FacebookLoginRequest{{}, accessToken},
                                  [this](const SocialLoginResult& result) {
                                      HandleSocialLoginSuccess(result, SignedInWith::Facebook);
                                  });
}

void UserManager::AppleLogin(const AppleUserInfo& userInfo)
{
    ServerClient::Instance().Send(AppleLoginRequest{{}, userInfo}, [this](const SocialLoginResult& result) {
        HandleSocialLoginSuccess(result, SignedInWith::Other);
    });
}

void UserManager::UpdateUserInfo(const User& changes)
{
    ServerClient::Instance().Send(UpdateUserRequest{{}, changes}, [this](const UpdateUserResult& result) {
        const QString updatedToken = result.updatedToken.value_or(QString());
        SaveUser(*result.user, updatedToken.isEmpty() ? Prefs().GetString(USER_TOKEN_SAVE_ID) : updatedToken);
        emit OnUserInfoUpdated();
    });
}

void UserManager::ResetPassword(const User& user)
{
    ServerClient::Instance().Send(ForgotPasswordRequest{{.user = user}},
                                  [this](const Result&) { emit OnPasswordReset(); });
}

void UserManager::Logout()
{
    const Preferences::Batch batch(Prefs());
    _currentUser.reset();
    _storedSignInRefused = false;
    ClearPlayersPlay(SignedInWith::Other, false);
    setAcceptedPrivacyPolicy(false);
    StoreCredentials(0, {});
    ViewsManager::Instance().ShowView(View::PRIVACY_POLICY_VIEW);
}

void UserManager::HandleTokenRefused()
{
    _currentUser.reset();
    _storedSignInRefused = true;
}

void UserManager::PlayAsGuest()
{
    // The player whose stored sign-in the server refused has left the device, as by a sign-out: what he
    // left is not the guest's, nor the account's that the guest signs in to next.
    if (_storedSignInRefused && Prefs().GetInt(USER_ID_SAVE_ID) != 0) {
        const Preferences::Batch batch(Prefs());
        HandOverDevice(SignedInWith::Other);
        StoreCredentials(0, {});
    }
    _storedSignInRefused = false;
    StartOfflineSession();
}

void UserManager::StartOfflineSession()
{
    _currentUser.reset();
    EnterMainMenu();
}

void UserManager::HandleSignedIn(const User& user, const std::optional<QString>& token, bool isNewAccount,
                                 SignedInWith signedInWith)
{
    const Preferences::Batch batch(Prefs());
    _storedSignInRefused = false;
    // The player before did not sign out, as when the server refused his stored sign-in: what he left
    // on this device is not the new player's.
    if (const int formerId = Prefs().GetInt(USER_ID_SAVE_ID); formerId != 0 && formerId != user.id)
        HandOverDevice(signedInWith);
    // What a guest played and chose on this device is this player's.
    GamesManager::Instance().TellGamesOfSignIn();
    NotificationManager::Instance().HandleSignIn();
    SaveUser(user, token.value_or(QString()));
    StatisticsManager::Instance().SubmitOwedDailyTestTotal(user.id);
    // What was played as a guest in this run is this player's, and the screens that follow show it.
    StatisticsManager::Instance().SubmitGuestScores([isNewAccount] {
        if (isNewAccount)
            ViewsManager::Instance().ShowView(View::OPTIONAL_INFO_VIEW);
        else
            EnterMainMenu();
    });
}

void UserManager::HandleSocialLoginSuccess(const SocialLoginResult& result, SignedInWith signedInWith)
{
    HandleSignedIn(*result.user, result.token, result.loginType == LoginType::NewAccount, signedInWith);
}

void UserManager::HandOverDevice(SignedInWith next)
{
    ClearPlayersPlay(next, true);
    // The privacy policy stays accepted on this device, and with it the consent to its messages. The
    // reminder of a list that was studied as a guest is the next player's.
    if (acceptedPrivacyPolicy())
        NotificationManager::Instance().AcceptPrivacyPolicy();
    NotificationManager::Instance().ScheduleGroceriesNotification();
}

void UserManager::ClearPlayersPlay(SignedInWith next, bool keepGuestsPlay)
{
    // A Facebook session is the device's: one that the next player has just opened is his, but not the
    // friends fetched before it.
    if (next == SignedInWith::Facebook)
        FacebookManager::Instance().ForgetFriends();
    else
        FacebookManager::Instance().LogOut();
    GamesManager::Instance().ClearDailyTestGamesAndProgress();
    GamesManager::Instance().TellGamesOfSignOut(keepGuestsPlay);
    StatisticsManager::Instance().ForgetOwedDailyTestTotal();
    NotificationManager::Instance().ClearPreferences(keepGuestsPlay);
}

void UserManager::SaveUser(const User& user, const QString& token)
{
    _currentUser = user;
    _currentUser->token = token;
    StoreCredentials(user.id, token);
}

} // namespace zintari
