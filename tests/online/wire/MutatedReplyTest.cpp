/*
 * Damages valid server replies at random and checks that the JSON reader either refuses the result
 * or turns it into a record that survives being written and read again.
 */
#include "online/wire/JsonReader.h"
#include "online/wire/JsonWriter.h"
#include "online/wire/Results.h"
#include "support/Mutated.h"

#include <gmock/gmock.h>

namespace zintari {

namespace {

// What the reader lets through must be a sound record: writing it and reading it back changes nothing.
template <class TResult>
void ReadMutationsOf(const QByteArray& reply)
{
    // If the undamaged reply were unreadable, the refusals below would say nothing about the
    // damage.
    ASSERT_TRUE(ReadJson<TResult>(reply));
    // The fixed seed makes each run try the same damage, so a failure can be repeated.
    std::mt19937 random(1);
    int refused = 0;
    for (int round = 0; round < 3000; ++round) {
        const QByteArray json = Mutated(reply, random);
        const std::optional<TResult> result = ReadJson<TResult>(json);
        if (!result) {
            ++refused;
            continue;
        }
        // The comparison is between two written texts, not with the damaged input, which may hold
        // unknown members or another layout that the writer does not reproduce.
        const std::optional<TResult> again = ReadJson<TResult>(WriteJson(*result));
        ASSERT_TRUE(again) << json.toStdString();
        ASSERT_EQ(WriteJson(*again).toStdString(), WriteJson(*result).toStdString());
    }
    // Guards the test itself: too few refusals would mean that the damage hardly bites, and 3000
    // that no record was ever compared.
    EXPECT_THAT(refused, testing::AllOf(testing::Gt(1000), testing::Lt(3000)));
}

TEST(MutatedReplyTest, IsRefusedOrReadAsASoundRecord)
{
    const QByteArray user = R"({"id":7,"username":"Anna","yob":1950,"sex":"f","isFacebookFriend":false})";
    const QByteArray score = R"({"gametype":2,"score":900,"dateAndTime":"2027-03-09T14:05:07Z"})";
    ReadMutationsOf<LoginResult>(R"({"success":true,"user":)" + user + R"(,"token":"t"})");
    ReadMutationsOf<GetFriendsResult>(
        R"({"success":false,"error":{"title":"a","message":"b","onError":3},"friends":[)" + user + "]}");
    ReadMutationsOf<GetGameStatsResult>(R"({"success":true,"highscore":9,"recentScores":[)" + score +
                                        R"(],"friendScores":[{"user":)" + user + R"(,"score":)" + score +
                                        R"(}],"betterThanAgeCategoryPercent":40})");
}

} // namespace

} // namespace zintari
