/*
 * Keeps an ascending list of high scores for each pair of game kind and birth decade, and works
 * out from it what share of the peers a score beats. The constructor loads the lists, then Add and
 * Remove follow later changes one score at a time. Every lookup is a binary search, so each change
 * must keep the order.
 */
#include "server/statistics/AgeRanking.h"

#include <algorithm>
#include <cmath>

namespace zintari::server {

AgeRanking::AgeRanking(Database& database)
{
    Transaction transaction(database);
    Rows rows = transaction.Query("SELECT gametype, yob, score FROM users JOIN best_scores ON user_id = id "
                                  "WHERE yob IS NOT NULL");
    while (rows.Next())
        _highscores[CategoryOf(static_cast<Gametype>(rows.Int(0)), rows.Int(1))].push_back(rows.Int(2));
    // The query gives no order, and the searches need one.
    for (auto& [category, scores] : _highscores)
        std::ranges::sort(scores);
}

void AgeRanking::Add(Gametype gametype, std::optional<int> yob, int highscore)
{
    if (!yob)
        return;
    std::vector<int>& scores = _highscores[CategoryOf(gametype, *yob)];
    scores.insert(std::ranges::upper_bound(scores, highscore), highscore);
}

void AgeRanking::Remove(Gametype gametype, std::optional<int> yob, int highscore)
{
    if (!yob)
        return;
    const Category category = CategoryOf(gametype, *yob);
    std::vector<int>& scores = _highscores[category];
    // Peers may share a score, so just one of the equal entries goes.
    if (const auto [first, last] = std::equal_range(scores.begin(), scores.end(), highscore); first != last)
        scores.erase(first);
    if (scores.empty())
        _highscores.erase(category);
}

std::optional<int> AgeRanking::BeatenPercent(Gametype gametype, std::optional<int> yob,
                                             std::optional<int> highscore) const
{
    const auto found = yob ? _highscores.find(CategoryOf(gametype, *yob)) : _highscores.end();
    if (found == _highscores.end())
        return std::nullopt;
    const std::vector<int>& scores = found->second;
    // A given high score must already be in the list, since one entry is taken off as the player's
    // own. In {10, 20, 20, 30} a 20 has 3 peers and beats 1, which gives 33.
    const auto peers = std::ssize(scores) - (highscore ? 1 : 0);
    if (peers == 0)
        return std::nullopt;
    const auto beaten = std::ranges::lower_bound(scores, highscore.value_or(0)) - scores.begin();
    // 249 beaten of 250 rounds to 100, and the clamp below makes it 99.
    const int percent =
        static_cast<int>(std::nearbyint(100.0 * static_cast<double>(beaten) / static_cast<double>(peers)));
    // Better than all, or than none, only when it is so.
    if (beaten < peers && beaten > 0)
        return std::clamp(percent, 1, 99);
    return percent;
}

} // namespace zintari::server
