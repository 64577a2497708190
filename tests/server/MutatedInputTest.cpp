/*
 * Sends ten kinds of request with damaged JSON to the API and checks that each is carried out or
 * refused without a change to the database. An observer connection reads the database's version
 * before and after a request; a refusal has to leave that number as it was and may not be a server
 * failure. The fixed seed gives a failing run the same random numbers again.
 */
#include "server/ApiFixture.h"
#include "support/Mutated.h"

namespace zintari::server {

namespace {

using ServerMutatedInput = ApiFixture;

TEST_F(ServerMutatedInput, IsCarriedOutOrRefusedWithoutAChange)
{
    const User anna = Register("Anna", 1950);
    const User bert = Register("Bert");
    Database observer = OpenDatabase();
    // SQLite changes this number for a connection when another one commits, so both readings have
    // to come from the one observer, which itself writes nothing.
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
            const auto result = ReadJson<typename TRequest::ResultType>(
                _api->Answer(TRequest::PATH, EncodeForm(json), _client));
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
