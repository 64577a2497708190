/*
 * Defines the replies of the game server, which ReadJson fills through their VisitMembers lists. A
 * struct that adds members visits the base's success, error and sessionToken first and its own
 * after them, the reverse of the order in the requests. The base call has to stay, since a derived
 * VisitMembers hides the inherited one and the reply would otherwise lose its success flag and its
 * error.
 */
#pragma once

#include "online/wire/Records.h"

#include <QList>

namespace zintari {

/// What every reply holds. In all replies, a list that is null or absent reads as empty.
struct Result
{
    bool success = false;
    std::optional<Error> error;
    // Optional, so that a reply without a session token stays distinct from one that holds 0.
    std::optional<int> sessionToken;

    static void VisitMembers(auto& self, auto&& visit)
    {
        visit("success", self.success);
        visit("error", self.error);
        visit("sessionToken", self.sessionToken);
    }
};

struct RegisterResult : Result
{
    std::optional<User> user;
    std::optional<QString> token;

    static void VisitMembers(auto& self, auto&& visit)
    {
        Result::VisitMembers(self, visit);
        visit("user", self.user);
        visit("token", self.token);
    }
};

struct LoginResult : Result
{
    std::optional<User> user;
    std::optional<QString> token;

    static void VisitMembers(auto& self, auto&& visit)
    {
        Result::VisitMembers(self, visit);
        visit("user", self.user);
        visit("token", self.token);
    }
};

struct UpdateUserResult : Result
{
    std::optional<User> user;
    std::optional<QString> updatedToken; ///< empty or absent: the token stays

    static void VisitMembers(auto& self, auto&& visit)
    {
        Result::VisitMembers(self, visit);
        visit("user", self.user);
        visit("updatedToken", self.updatedToken);
    }
};

struct SocialLoginResult : Result
{
    // Holds NewAccount before anything is read into it, so the value alone does not prove that an
    // account was made.
    LoginType loginType = LoginType::NewAccount;
    std::optional<User> user;
    std::optional<QString> token;

    static void VisitMembers(auto& self, auto&& visit)
    {
        Result::VisitMembers(self, visit);
        visit("loginType", self.loginType);
        visit("user", self.user);
        visit("token", self.token);
    }
};

// Adds no members; the inherited VisitMembers makes it a WireRecord all the same.
struct ForgotPasswordResult : Result
{};

struct GetFriendsResult : Result
{
    QList<User> friends;

    static void VisitMembers(auto& self, auto&& visit)
    {
        Result::VisitMembers(self, visit);
        visit("friends", self.friends);
    }
};

struct FindFriendResult : Result
{
    QList<User> friends;

    static void VisitMembers(auto& self, auto&& visit)
    {
        Result::VisitMembers(self, visit);
        visit("friends", self.friends);
    }
};

struct AddFriendResult : Result
{};

struct RemoveFriendResult : Result
{};

// To tell whether the player beat the old best, compare highscore with the score just sent: 40
// here and 55 sent means the new one is higher.
struct SubmitScoreResult : Result
{
    QList<Score> scores; ///< the earlier ones, newest first
    int highscore = 0;   ///< before this game

    static void VisitMembers(auto& self, auto&& visit)
    {
        Result::VisitMembers(self, visit);
        visit("scores", self.scores);
        visit("highscore", self.highscore);
    }
};

struct GethighscoreResult : Result
{
    int highscore = 0;

    static void VisitMembers(auto& self, auto&& visit)
    {
        Result::VisitMembers(self, visit);
        visit("highscore", self.highscore);
    }
};

struct GetGameStatsResult : Result
{
    int highscore = 0;
    QList<Score> recentScores; ///< newest first
    // Each entry pairs a score with its player, whereas the friendScores of CompareStatsResult
    // hold bare scores.
    QList<UserScore> friendScores;
    // No value means that there is no percentage to show, which differs from 0 percent.
    std::optional<int> betterThanAgeCategoryPercent;

    static void VisitMembers(auto& self, auto&& visit)
    {
        Result::VisitMembers(self, visit);
        visit("highscore", self.highscore);
        visit("recentScores", self.recentScores);
        visit("friendScores", self.friendScores);
        visit("betterThanAgeCategoryPercent", self.betterThanAgeCategoryPercent);
    }
};

struct CompareStatsResult : Result
{
    QList<Score> myScores;
    QList<Score> friendScores;

    static void VisitMembers(auto& self, auto&& visit)
    {
        Result::VisitMembers(self, visit);
        visit("myScores", self.myScores);
        visit("friendScores", self.friendScores);
    }
};

} // namespace zintari
