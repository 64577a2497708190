#include "server/ApiFixture.h"

#include <random>

namespace zintari::server {

namespace {

using ServerMutatedInput = ApiFixture;

/// `json` with one of its values replaced by an awkward one, or with a few bytes damaged.
QByteArray Mutated(QByteArray json, std::mt19937& random)
{
    static const QByteArrayList AWKWARD = {
        "null",        "true",        "[]",          "{}",       "[null]",
        "\"\"",        "-1",          "0.5",         "1e99",     "2147483647",
        "-2147483648", R"("\u0000")", R"("\ud800")", "\"\xff\"", QByteArray(2000, '[')};
    const auto pick = [&random](qsizetype count) { return static_cast<qsizetype>(random() % count); };
    const qsizetype at = pick(json.size());
    const qsizetype colon = json.indexOf(':', at);
    const qsizetype comma = json.indexOf(',', at);
    if (colon >= 0 && comma > colon)
        return json.replace(colon + 1, comma - colon - 1, AWKWARD[pick(AWKWARD.size())]);
    return json.replace(at, pick(4), QByteArray(pick(2), static_cast<char>(random())));
}

TEST_F(ServerMutatedInput, IsCarriedOutOrRefusedWithoutAChange)
{
    const User anna = Register("Anna", 1950);
    const User bert = Register("Bert");
    Database observer = OpenDatabase();
    const auto dataVersion = [&observer] {
        Transaction transaction(observer);
        Rows row = transaction.Query("PRAGMA data_version");
        row.Next();
        return row.Int(0);
    };

    std::mt19937 random(1);
    const auto mutate = [&]<typename TRequest>(TRequest request) {
        request.user = anna;
        for (int round = 0; round < 300; ++round) {
            const QByteArray json = Mutated(WriteJson(request), random);
            SCOPED_TRACE(json.toStdString());
            const int before = dataVersion();
            const auto result =
                ReadJson<typename TRequest::ResultType>(_api->Answer(TRequest::PATH, EncodeForm(json)));
            ASSERT_TRUE(result);
            if (!result->success) {
                ASSERT_FALSE(Refused(*result, Refusals::SERVER_FAILURE));
                ASSERT_EQ(dataVersion(), before);
            }
        }
    };
    mutate(RegisterRequest{});
    mutate(LoginRequest{});
    mutate(ForgotPasswordRequest{});
    mutate(AppleLoginRequest{.userInfo = AppleUserInfo{.userId = "1"}});
    mutate(FindFriendRequest{.searchString = "er"});
    mutate(AddFriendRequest{.friendUser = bert});
    mutate(CompareStatsRequest{.friendUser = bert});
    mutate(SubmitScoreRequest{
        .gametype = Gametype::TILE, .score = 5, .hash = QuorvanUtils::GenerateHash(anna, 5)});
    mutate(UpdateUserRequest{.updatedUser = User{.username = "Anneke", .yob = 1960, .sex = u'f'}});
    mutate(GetGameStatsRequest{.gametype = Gametype::TILE, .facebookIds = QList<qint64>{1, 2}});
}

} // namespace

} // namespace zintari::server
