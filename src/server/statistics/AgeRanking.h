#pragma once

#include "online/wire/Gametype.h"
#include "server/storage/Database.h"

#include <map>
#include <optional>
#include <vector>

namespace zintari::server {

/// The high scores per kind of game and decade of birth, sorted in memory, so that a percentage costs a
/// binary search where SQL would count every peer. Players without a year of birth are left out.
///
/// It mirrors best_scores and has no lock of its own: use it only while a Transaction lives, and change
/// it only after the commit.
class AgeRanking
{
public:
    explicit AgeRanking(Database& database);

    void Add(Gametype gametype, std::optional<int> yob, int highscore);
    void Remove(Gametype gametype, std::optional<int> yob, int highscore);

    /// The share of the other players of the decade who have a lower high score; nothing without a
    /// year or without such players. `highscore` is empty for a player who has not played this game.
    std::optional<int> BeatenPercent(Gametype gametype, std::optional<int> yob,
                                     std::optional<int> highscore) const;

private:
    using Category = std::pair<Gametype, int>;
    static Category CategoryOf(Gametype gametype, int yob) { return {gametype, yob / 10}; }

    std::map<Category, std::vector<int>> _highscores;
};

} // namespace zintari::server
