#pragma once

#include "online/wire/Gametype.h"

#include <QDateTime>
#include <QString>

#include <optional>

// Each record lists its members once, in wire order, in VisitMembers. That list drives both
// WriteJson and ReadJson.
namespace zintari {

/// An account as the server knows it.
struct User
{
    int id = 0;
    std::optional<QString> username;
    std::optional<QString> email;
    std::optional<QString> password;
    std::optional<int> yob;
    std::optional<QChar> sex; ///< 'm' or 'f'
    std::optional<QString> facebookId;
    std::optional<QString> token;
    std::optional<int> sessionToken;
    bool isFacebookFriend = false;

    static void VisitMembers(auto& self, auto&& visit)
    {
        visit("id", self.id);
        visit("username", self.username);
        visit("email", self.email);
        visit("password", self.password);
        visit("yob", self.yob);
        visit("sex", self.sex);
        visit("facebookId", self.facebookId);
        visit("token", self.token);
        visit("sessionToken", self.sessionToken);
        visit("isFacebookFriend", self.isFacebookFriend);
    }

    bool operator==(const User&) const = default;
};

/// One score of one kind of game.
struct Score
{
    int score = 0;
    Gametype gametype{};
    QDateTime dateAndTime;

    static void VisitMembers(auto& self, auto&& visit)
    {
        visit("gametype", self.gametype);
        visit("score", self.score);
        visit("dateAndTime", self.dateAndTime);
    }

    bool operator==(const Score&) const = default;
};

/// A player with one score. Reading a list skips an entry that lacks either.
struct UserScore
{
    User user;
    Score score;

    static void VisitMembers(auto& self, auto&& visit)
    {
        visit("user", self.user);
        visit("score", self.score);
    }

    bool operator==(const UserScore&) const = default;
};

/// The server's account of a failure: texts for the player, and the code of where the app goes next.
struct Error
{
    std::optional<QString> title;
    std::optional<QString> message;
    int onError = 0;

    static void VisitMembers(auto& self, auto&& visit)
    {
        visit("title", self.title);
        visit("message", self.message);
        visit("onError", self.onError);
    }

    bool operator==(const Error&) const = default;
};

/// The values of Error::onError.
namespace RedirectCode {
inline constexpr int DEVICE_FAILURE = -1; ///< found by the app itself, never sent
inline constexpr int ERROR_SCREEN = 0;
inline constexpr int LOGIN_OPTIONS = 1;
inline constexpr int MAIN_MENU = 2;
inline constexpr int NOT_CRITICAL = 3;
inline constexpr int UPDATE_REQUIRED = 4;
} // namespace RedirectCode

/// How a Facebook or Apple sign-in ended.
enum class LoginType : int { NewAccount = 0, Linked = 1, Login = 2 };

/// Whether Apple takes the user for a real person.
enum class UserDetectionStatus : int { LikelyReal = 0, Unknown = 1, Unsupported = 2 };

/// What Sign in with Apple hands over.
struct AppleUserInfo
{
    std::optional<QString> userId;
    std::optional<QString> email;
    std::optional<QString> displayName;
    std::optional<QString> idToken;
    std::optional<QString> error;
    UserDetectionStatus userDetectionStatus{};

    static void VisitMembers(auto& self, auto&& visit)
    {
        visit("userId", self.userId);
        visit("email", self.email);
        visit("displayName", self.displayName);
        visit("idToken", self.idToken);
        visit("error", self.error);
        visit("userDetectionStatus", self.userDetectionStatus);
    }

    bool operator==(const AppleUserInfo&) const = default;
};

} // namespace zintari
