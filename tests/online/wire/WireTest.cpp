/*
 * Pins down the texts exchanged with the server: the JSON of requests, the reading of replies, the
 * form encoding around them, the score hash and the rules for input fields. Writing is compared
 * character by character, so the order of members matters. Reading is lenient towards unknown and
 * null members, but refuses a whole text when a value has the wrong type or range.
 */
#include "online/wire/Form.h"
#include "online/wire/FormRules.h"
#include "online/wire/JsonReader.h"
#include "online/wire/JsonWriter.h"
#include "online/wire/QuorvanUtils.h"
#include "online/wire/Requests.h"
#include "online/wire/Results.h"

#include <gtest/gtest.h>

namespace zintari {
namespace {

// Fills in the members shared by the requests, so that each test names only its own. The request
// is taken by value, so temporaries can be passed.
template <typename TRequest>
std::string Written(TRequest request, std::optional<User> user = std::nullopt)
{
    request.version = 140;
    request.user = std::move(user);
    return WriteJson(request).toStdString();
}

TEST(WireWriting, KeepsTheOrderOfMembersAndLeavesOutNulls)
{
    EXPECT_EQ(Written(LoginRequest{}, User{.email = "a@b", .password = "x"}),
              R"({"version":140,"user":{"id":0,"email":"a@b","password":"x","isFacebookFriend":false}})");
    // An empty password is a value and is written; only members without a value are left out. The
    // same holds for the score of 0 below.
    EXPECT_EQ(
        Written(UpdateUserRequest{.updatedUser = User{.password = "", .yob = 1950, .sex = u'f'}}),
        R"({"updatedUser":{"id":0,"password":"","yob":1950,"sex":"f","isFacebookFriend":false},"version":140})");
    EXPECT_EQ(Written(SubmitScoreRequest{.gametype = Gametype::TILE, .score = 0, .hash = "AB"}),
              R"({"gametype":9,"score":0,"hash":"AB","version":140})");
    EXPECT_EQ(Written(AddFriendRequest{.friendUser = User{.id = 7}}),
              R"({"friend":{"id":7,"isFacebookFriend":false},"version":140})");
    // No list and an empty list differ: the first leaves the member out, the second, which is the
    // default, writes `[]`.
    EXPECT_EQ(Written(GetFriendsRequest{.facebookIds = std::nullopt}), R"({"version":140})");
    EXPECT_EQ(Written(GetFriendsRequest{}), R"({"facebookIds":[],"version":140})");
    // 9007199254740993 is 2^53 + 1, which a double cannot hold; passing through one would turn the
    // last digit into a 2.
    EXPECT_EQ(Written(GetFriendsRequest{.facebookIds = QList<qint64>{1, 9007199254740993}}),
              R"({"facebookIds":[1,9007199254740993],"version":140})");
}

TEST(WireWriting, EscapesOnlyWhatJsonRequires)
{
    // The slash ends the `\x01` escape, as it is no hex digit. It is written as it is, like the é
    // and the emoji.
    EXPECT_EQ(Written(FindFriendRequest{.searchString = "\"\\\n\x01/é😀"}),
              R"({"searchString":"\"\\\n\u0001/é😀","version":140})");
}

TEST(WireReading, SkipsWhatIsUnknownNullOrHollow)
{
    // Of the four friend entries only the last has both a user and a score; the others are dropped
    // without failing the reply.
    const auto result = ReadJson<GetGameStatsResult>(R"({
        "success":true, "extra":[1], "error":null, "recentScores":null, "betterThanAgeCategoryPercent":null,
        "friendScores":[null, {"user":{"id":1}}, {"user":null,"score":{}},
            {"user":{"id":2},"score":{"gametype":99,"score":5,"dateAndTime":"2027-03-09T14:05:07.0000001+01:00"}}]})");
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->success);
    EXPECT_TRUE(result->recentScores.isEmpty());
    EXPECT_FALSE(result->betterThanAgeCategoryPercent);
    // A gametype outside the known ones is kept as its number. 14:05:07 at +01:00 is 13:05:07 UTC,
    // and the fraction is finer than the milliseconds of a `QDateTime`.
    const Score score{5, Gametype{99}, QDateTime({2027, 3, 9}, {13, 5, 7}, Qt::UTC)};
    EXPECT_TRUE(result->friendScores == QList<UserScore>({{User{.id = 2}, score}}));
}

TEST(WireReading, ANullSetsAMemberToNull)
{
    const auto stats = ReadJson<GetGameStatsResult>(R"({"success":null,"highscore":null,"recentScores":null,
        "friendScores":[{"user":{"id":null,"username":null,"sex":null,"isFacebookFriend":null},
                         "score":{"gametype":null,"score":null,"dateAndTime":null}}]})");
    ASSERT_TRUE(stats);
    EXPECT_FALSE(stats->success);
    EXPECT_EQ(stats->highscore, 0);
    EXPECT_TRUE(stats->recentScores.isEmpty());
    ASSERT_EQ(stats->friendScores.size(), 1);
    // A user or score whose members are all null is still an object, so the entry stays, with
    // defaults. An entry with null in place of the object is dropped, as in the test above.
    EXPECT_TRUE(stats->friendScores[0] == (UserScore{User{}, Score{}}));
    EXPECT_EQ(WriteJson(stats->friendScores[0].score), R"({"gametype":0,"score":0})");

    const auto refused = ReadJson<LoginResult>(
        R"({"success":false,"error":{"title":null,"message":"M","onError":null},"user":null,"token":null})");
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->error == (Error{std::nullopt, "M", 0}));
    EXPECT_FALSE(refused->user || refused->token);
}

TEST(WireReading, TellsAMalformedTextApart)
{
    // Among these are a number one above the largest 32-bit int, half of a surrogate pair, and two
    // letters where `sex` holds one. A bare `null` is refused too, although null members are
    // accepted.
    for (const char* text : {"", "[]", "null", "<html>", "{} x", R"({"success":1})", R"({"highscore":"1"})",
                             R"({"highscore":1.5})", R"({"highscore":2147483648})", R"({"error":[]})",
                             R"({"error":{"title":"\ud800"}})", R"({"recentScores":{}})",
                             R"({"recentScores":[1]})", R"({"recentScores":[{"dateAndTime":"gisteren"}]})",
                             R"({"friendScores":[{"user":{"sex":"mf"},"score":{}}]})"})
        EXPECT_FALSE(ReadJson<GetGameStatsResult>(text)) << text;
}

TEST(WireForm, SurvivesTheCharactersThatAFormGivesAMeaning)
{
    // The percent sign is itself encoded, so "%41" comes back as typed and not as "A".
    EXPECT_EQ(EncodeForm("a+b&c=%41 é").toStdString(), "request=a%2Bb%26c%3D%2541%20%C3%A9");
    // Decoding also takes a plus for a space, and skips other fields, even one without an equals
    // sign. The field name must match whole, as the next check shows.
    EXPECT_EQ(DecodeForm("other=1&request=a%2Bb%26c%3D%2541+%C3%A9&more")->toStdString(), "a+b&c=%41 é");
    EXPECT_FALSE(DecodeForm("myrequest=1"));
}

TEST(ScoreHash, JoinsTheKeysOfTheEnvironmentWithIdAndScore)
{
    // Taken before the variables are set. That the second call differs shows that they are read at
    // each call, not once.
    const QString builtIn = QuorvanUtils::GenerateHash({.id = 42}, -7);
    qputenv("ZINTARI_HASH_KEY1", "a");
    qputenv("ZINTARI_HASH_KEY2", "b");
    qputenv("ZINTARI_HASH_KEY3", "c");
    const QString overridden = QuorvanUtils::GenerateHash({.id = 42}, -7);
    // The environment belongs to the whole process, so later tests would otherwise get these keys
    // too.
    for (const char* name : {"ZINTARI_HASH_KEY1", "ZINTARI_HASH_KEY2", "ZINTARI_HASH_KEY3"})
        qunsetenv(name);

    EXPECT_EQ(overridden.toStdString(), "3304463393BDC8A5858DB21BF90B1578"); // of "a42b-7c"
    EXPECT_NE(overridden, builtIn);
}

// An optional fault is returned, so false means that the input is accepted. A username has 3 to 20
// characters, counted as such and not as UTF-8 bytes: twenty é pass. Spaces count as well, so "ab
// " is long enough.
TEST(FormRules, HoldAtTheirBounds)
{
    using namespace FormRules;
    EXPECT_EQ(CheckUsername(u""), Fault::EmptyField);
    EXPECT_EQ(CheckUsername(u"éé"), Fault::UsernameTooShort);
    EXPECT_FALSE(CheckUsername(u"ab "));
    EXPECT_FALSE(CheckUsername(QString(20, u'é')));
    EXPECT_EQ(CheckUsername(QString(21, u'a')), Fault::UsernameTooLong);
    EXPECT_EQ(CheckEmail(u"a@"), Fault::EmailInvalid);
    EXPECT_EQ(CheckEmail(u"abc"), Fault::EmailInvalid);
    // Three characters with an @ are enough; "a@" is too short and "abc" has no @.
    EXPECT_FALSE(CheckEmail(u"ab@"));
    EXPECT_EQ(CheckPassword(u"", false), Fault::EmptyField);
    // The flag turns on the minimum of six characters. Without it any password that is not empty
    // passes.
    EXPECT_EQ(CheckPassword(u"12345", true), Fault::PasswordTooShort);
    EXPECT_FALSE(CheckPassword(u"12345", false));
    EXPECT_FALSE(CheckPassword(u"123456", true));
}

} // namespace
} // namespace zintari
