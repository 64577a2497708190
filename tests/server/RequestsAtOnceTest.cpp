/*
 * Sends requests from several threads at once and checks that the state they share stays right:
 * the age ranking has to match what the database gives after a restart, and of two registrations
 * of one name one has to win. The threads wait for a common start, and their results are looked at
 * after they have all ended.
 */
#include "server/ApiFixture.h"

#include <thread>

namespace zintari::server {

namespace {

using namespace std::chrono_literals;

/// Requests that the connections' threads send at the same time, on the state that they share.
class ServerRequestsAtOnce : public ApiFixture
{
protected:
    /// Runs `request(i)` for every i below `count` on threads of their own, all at once.
    static void AtOnce(int count, const std::function<void(int)>& request)
    {
        // The vector is declared after the flag, so its jthreads are joined before the flag is
        // gone, and AtOnce returns when they have all ended.
        std::atomic<bool> go = false;
        std::vector<std::jthread> threads;
        for (int i = 0; i < count; ++i)
            threads.emplace_back([&, i] {
                while (!go)
                    std::this_thread::yield();
                request(i);
            });
        go = true;
    }

    std::optional<int> Percent(const User& user)
    {
        return Send(user, GetGameStatsRequest{.gametype = Gametype::TILE}).betterThanAgeCategoryPercent;
    }
};

TEST_F(ServerRequestsAtOnce, TheAgeRankingStaysTheDatabasesUnderScoresAndNewYearsOfBirth)
{
    constexpr int PLAYERS = 12;
    std::vector<User> players;
    for (int i = 0; i < PLAYERS; ++i) {
        _client = QString("127.0.%1.1").arg(20 + i);
        players.push_back(Register(QString("Speler%1").arg(i), 1950 + i % 3));
    }

    AtOnce(PLAYERS, [&](int i) {
        for (int round = 1; round <= 15; ++round) {
            // Player 3 in round 2 scores 203: no two scores are equal, and each player's scores
            // rise. The year of birth becomes 1961 or 1962 in rounds 4 and 12 and goes back in
            // round 8, so players change age while others ask for their percentage.
            Submit(players[i], 100 * round + i);
            if (round % 4 == 0)
                Update(players[i], {.yob = round % 8 == 0 ? 1950 + i % 3 : 1961 + i % 2});
            Percent(players[(i + round) % PLAYERS]);
        }
    });

    std::vector<std::optional<int>> before;
    for (const User& player : players)
        before.push_back(Percent(player));
    Restart();
    for (int i = 0; i < PLAYERS; ++i)
        EXPECT_EQ(Percent(players[i]), before[i]) << i;
}

TEST_F(ServerRequestsAtOnce, OfTwoRegistrationsOfOneNameAtOnceOneGetsIt)
{
    for (int attempt = 0; attempt < 4; ++attempt) {
        std::array<RegisterResult, 2> results;
        AtOnce(2, [&](int i) {
            const User form{.username = QString("Gelijk%1").arg(attempt),
                            .email = QString("gelijk%1.%2@example.org").arg(attempt).arg(i),
                            .password = PASSWORD};
            results[i] = SendFrom(QString("127.0.%1.%2").arg(attempt).arg(i + 1), form, RegisterRequest{});
        });
        EXPECT_NE(results[0].success, results[1].success) << attempt;
        EXPECT_TRUE(Refused(results[0].success ? results[1] : results[0], Refusals::USERNAME_TAKEN));
    }
}

} // namespace

} // namespace zintari::server
