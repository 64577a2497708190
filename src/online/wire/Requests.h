/*
 * Defines the bodies the app sends to the game server, one struct per endpoint, for WriteJson to
 * turn into JSON. A struct with members of its own lists them first and then passes the same
 * visitor to Request::VisitMembers, because its VisitMembers hides the inherited one and version
 * and user would otherwise drop out. An optional without a value is left out of the text, while
 * plain numbers are written even at zero.
 */
#pragma once

#include "online/wire/Results.h"

namespace zintari {

/// What every request holds. Each request adds the PATH that follows the server's base address, and
/// the ResultType that answers it.
struct Request
{
    int version = 0;
    std::optional<User> user;

    static void VisitMembers(auto& self, auto&& visit)
    {
        visit("version", self.version);
        visit("user", self.user);
    }
};

// Adds no members, so the inherited VisitMembers serves it and the body holds just version and,
// when set, user.
struct RegisterRequest : Request
{
    static constexpr const char* PATH = "api/user/register";
    using ResultType = RegisterResult;
};

// Has the same body as RegisterRequest; the path and the reply type tell the two apart.
struct LoginRequest : Request
{
    static constexpr const char* PATH = "api/user/login";
    using ResultType = LoginResult;
};

struct UpdateUserRequest : Request
{
    static constexpr const char* PATH = "api/user/updateuser";
    using ResultType = UpdateUserResult;

    // Travels ahead of the base's user. A User writes id and isFacebookFriend whatever else is
    // set, so one with just an email also carries id 0 and isFacebookFriend false.
    std::optional<User> updatedUser;

    static void VisitMembers(auto& self, auto&& visit)
    {
        visit("updatedUser", self.updatedUser);
        Request::VisitMembers(self, visit);
    }
};

struct FacebookLoginRequest : Request
{
    static constexpr const char* PATH = "api/user/facebook";
    using ResultType = SocialLoginResult;

    std::optional<QString> accessToken;

    static void VisitMembers(auto& self, auto&& visit)
    {
        visit("accessToken", self.accessToken);
        Request::VisitMembers(self, visit);
    }
};

struct AppleLoginRequest : Request
{
    static constexpr const char* PATH = "api/user/apple";
    using ResultType = SocialLoginResult;

    std::optional<AppleUserInfo> userInfo;

    static void VisitMembers(auto& self, auto&& visit)
    {
        visit("userInfo", self.userInfo);
        Request::VisitMembers(self, visit);
    }
};

struct ForgotPasswordRequest : Request
{
    static constexpr const char* PATH = "api/user/forgotpassword";
    using ResultType = ForgotPasswordResult;

    std::optional<QString> email; ///< the app leaves this out and fills user.email

    static void VisitMembers(auto& self, auto&& visit)
    {
        visit("email", self.email);
        Request::VisitMembers(self, visit);
    }
};

struct GetFriendsRequest : Request
{
    static constexpr const char* PATH = "api/user/getfriends";
    using ResultType = GetFriendsResult;

    // Starts as an empty list rather than without a value, so a request that nobody fills still
    // sends the member: {"facebookIds":[],"version":0}. Resetting it would leave the member out.
    std::optional<QList<qint64>> facebookIds{std::in_place};

    static void VisitMembers(auto& self, auto&& visit)
    {
        visit("facebookIds", self.facebookIds);
        Request::VisitMembers(self, visit);
    }
};

struct FindFriendRequest : Request
{
    static constexpr const char* PATH = "api/user/findfriend";
    using ResultType = FindFriendResult;

    std::optional<QString> searchString;

    static void VisitMembers(auto& self, auto&& visit)
    {
        visit("searchString", self.searchString);
        Request::VisitMembers(self, visit);
    }
};

struct AddFriendRequest : Request
{
    static constexpr const char* PATH = "api/user/addfriend";
    using ResultType = AddFriendResult;

    std::optional<User> friendUser;

    static void VisitMembers(auto& self, auto&& visit)
    {
        // The wire name is a C++ keyword, so the field cannot share it; renaming the field is
        // harmless, changing this text alters the request.
        visit("friend", self.friendUser);
        Request::VisitMembers(self, visit);
    }
};

struct RemoveFriendRequest : Request
{
    static constexpr const char* PATH = "api/user/removefriend";
    using ResultType = RemoveFriendResult;

    std::optional<User> friendUser;

    static void VisitMembers(auto& self, auto&& visit)
    {
        visit("friend", self.friendUser);
        Request::VisitMembers(self, visit);
    }
};

struct SubmitScoreRequest : Request
{
    static constexpr const char* PATH = "api/stat/submitscore";
    using ResultType = SubmitScoreResult;

    Gametype gametype{};
    int score = 0;
    // Left out of the body until it is filled, whereas gametype and score go out regardless.
    std::optional<QString> hash;

    static void VisitMembers(auto& self, auto&& visit)
    {
        visit("gametype", self.gametype);
        visit("score", self.score);
        visit("hash", self.hash);
        Request::VisitMembers(self, visit);
    }
};

struct GetHighscoreRequest : Request
{
    static constexpr const char* PATH = "api/stat/gethighscore";
    using ResultType = GethighscoreResult;

    Gametype gametype{};

    static void VisitMembers(auto& self, auto&& visit)
    {
        visit("gametype", self.gametype);
        Request::VisitMembers(self, visit);
    }
};

struct GetGameStatsRequest : Request
{
    static constexpr const char* PATH = "api/stat/getgamestats";
    using ResultType = GetGameStatsResult;

    Gametype gametype{};
    // Holds a list from the start, as in GetFriendsRequest: with no ids it goes out as [] instead
    // of vanishing.
    std::optional<QList<qint64>> facebookIds{std::in_place};

    static void VisitMembers(auto& self, auto&& visit)
    {
        visit("gametype", self.gametype);
        visit("facebookIds", self.facebookIds);
        Request::VisitMembers(self, visit);
    }
};

// Names the friend besides version and user; unlike GetGameStatsRequest it carries no gametype.
struct CompareStatsRequest : Request
{
    static constexpr const char* PATH = "api/stat/comparestats";
    using ResultType = CompareStatsResult;

    std::optional<User> friendUser;

    static void VisitMembers(auto& self, auto&& visit)
    {
        visit("friend", self.friendUser);
        Request::VisitMembers(self, visit);
    }
};

} // namespace zintari
