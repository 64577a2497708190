#include "server/ApiFixture.h"

#include <QDirIterator>

namespace zintari::server {

namespace {

using namespace std::chrono_literals;
using ServerAccounts = ApiFixture;

TEST_F(ServerAccounts, EachDeviceKeepsItsTokenOverARestart)
{
    const User phone = Register("Zoë");
    User tablet = phone;
    tablet.token = Login({.email = "ZOË@Example.org"}, PASSWORD).token;
    EXPECT_NE(tablet.token, phone.token);

    Restart();
    EXPECT_EQ(AutoLogin(phone).user, (User{.id = phone.id, .username = "Zoë", .email = "Zoë@example.org"}));
    EXPECT_EQ(AutoLogin(tablet).token, tablet.token.value());
}

TEST_F(ServerAccounts, StoresNoPasswordOrTokenAsItIs)
{
    const User anna = Register("Anna");
    QByteArray stored;
    for (QDirIterator files(_options.dataDir, QDir::Files); files.hasNext();) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QFile::ReadOnly));
        stored += file.readAll();
    }
    EXPECT_TRUE(stored.contains("$argon2id$"));
    for (const QByteArray& secret :
         {PASSWORD.toUtf8(), anna.token->toUtf8(), QByteArray::fromHex(anna.token->toUtf8())})
        EXPECT_FALSE(stored.contains(secret));
}

TEST_F(ServerAccounts, RegistrationAndUpdateApplyTheSameRules)
{
    Register("Zoë");
    const User bert = Register("Bert");
    const std::pair<User, Refusal> cases[] = {
        {{.username = ""}, Refusals::EMPTY_FIELD},
        {{.username = "ab"}, Refusals::USERNAME_TOO_SHORT},
        {{.username = QString(21, u'a')}, Refusals::USERNAME_TOO_LONG},
        {{.username = "ab\ncd"}, Refusals::USERNAME_INVALID},
        {{.username = "Zo\u200bë"}, Refusals::USERNAME_INVALID},
        {{.username = "ZOE\u0308"}, Refusals::USERNAME_TAKEN},
        {{.email = "nergens"}, Refusals::EMAIL_INVALID},
        {{.email = "a@b\r\nBcc: c@d"}, Refusals::EMAIL_INVALID},
        {{.email = "zoË@EXAMPLE.org"}, Refusals::EMAIL_TAKEN},
        {{.password = "12345"}, Refusals::PASSWORD_TOO_SHORT},
        {{.password = QString(2000, u'x')}, Refusals::OVERSIZED},
        {{.sex = u'x'}, Refusals::SEX_INVALID},
        {{.yob = 1899}, Refusals::YEAR_OF_BIRTH_INVALID},
        {{.yob = -1}, Refusals::YEAR_OF_BIRTH_INVALID},
        {{.yob = 2028}, Refusals::YEAR_OF_BIRTH_INVALID},
    };
    for (const auto& [fault, refusal] : cases) {
        const User form{.username = fault.username.value_or("Carla"),
                        .email = fault.email.value_or("c@example.org"),
                        .password = fault.password.value_or(PASSWORD),
                        .yob = fault.yob,
                        .sex = fault.sex};
        EXPECT_TRUE(Refused(Send(form, RegisterRequest{}), refusal)) << refusal.title;
        EXPECT_TRUE(Refused(Update(bert, form), refusal)) << refusal.title;
    }
    EXPECT_EQ(AutoLogin(bert).user.value().username, "Bert");
    for (const int year : {1900, 2027})
        EXPECT_EQ(Update(bert, {.yob = year}).user.value().yob, year);
}

TEST_F(ServerAccounts, AnUpdateChangesOnlyWhatItCarriesAndOnlyItsSender)
{
    const User anna = Register("Anna");
    const User bert = Register("Bert");
    Update(anna, {.yob = 1950, .sex = u'f'});
    EXPECT_FALSE(Update(anna, {.id = bert.id, .username = "ANNA", .password = ""}).updatedToken);

    EXPECT_EQ(Login(anna, PASSWORD).user,
              (User{.id = anna.id, .username = "ANNA", .email = anna.email, .yob = 1950, .sex = u'f'}));
    EXPECT_EQ(AutoLogin(bert).user.value().username, "Bert");
}

TEST_F(ServerAccounts, ANewPasswordEndsTheOtherTokens)
{
    User phone = Register("Anna");
    const User tablet{.id = phone.id, .token = Login(phone, PASSWORD).token};
    phone.token = Update(phone, {.password = "nieuwer"}).updatedToken;

    EXPECT_TRUE(AutoLogin(phone).success);
    EXPECT_TRUE(Refused(AutoLogin(tablet), Refusals::SIGN_IN_EXPIRED));
    EXPECT_TRUE(Refused(Login(phone, PASSWORD), Refusals::WRONG_CREDENTIALS));
    EXPECT_TRUE(Login(phone, "nieuwer").success);
}

TEST_F(ServerAccounts, FailedSignInsAreThrottledPerAddressForAWhile)
{
    const User anna = Register("Anna");
    const User bert = Register("Bert");
    for (const User& user : {anna, User{.email = "niemand@example.org"}}) {
        for (int attempt = 0; attempt < 5; ++attempt)
            EXPECT_TRUE(Refused(Login(user, "fout"), Refusals::WRONG_CREDENTIALS));
        EXPECT_TRUE(Refused(Login({.email = user.email->toUpper()}, PASSWORD), Refusals::TOO_MANY_ATTEMPTS));
    }
    EXPECT_TRUE(AutoLogin(anna).success);
    EXPECT_TRUE(Login(bert, PASSWORD).success);
    _now += 5min;
    EXPECT_TRUE(Login(anna, PASSWORD).success);
}

TEST_F(ServerAccounts, ATokenOpensOnlyItsOwnAccount)
{
    const User anna = Register("Anna");
    const User impostor{.id = anna.id, .token = Register("Bert").token};
    const auto expectAllRefused = [&](auto... requests) {
        for (const auto& user :
             std::initializer_list<std::optional<User>>{impostor, User{.id = anna.id}, std::nullopt}) {
            for (const Result& result : {Result(Send(user, requests))...})
                EXPECT_TRUE(Refused(result, Refusals::BAD_TOKEN));
        }
    };
    expectAllRefused(UpdateUserRequest{}, GetFriendsRequest{}, FindFriendRequest{}, AddFriendRequest{},
                     RemoveFriendRequest{}, SubmitScoreRequest{}, GetHighscoreRequest{},
                     GetGameStatsRequest{}, CompareStatsRequest{});
}

TEST_F(ServerAccounts, RefusesSocialSignInsAndOldApps)
{
    const User anna = Register("Anna");
    EXPECT_TRUE(Refused(Send(anna, FacebookLoginRequest{.accessToken = "abc"}), Refusals::SOCIAL_SIGN_IN));
    EXPECT_TRUE(Refused(Send({}, AppleLoginRequest{.userInfo = AppleUserInfo{.email = anna.email}}),
                        Refusals::SOCIAL_SIGN_IN));

    _options.minVersion = 140;
    Restart();
    EXPECT_TRUE(AutoLogin(anna).success);
    _options.minVersion = 141;
    Restart();
    EXPECT_EQ(AutoLogin(anna).error.value().onError, 4);
}

} // namespace

} // namespace zintari::server
