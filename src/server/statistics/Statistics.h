/*
 * Declares the operations on scores, which share one database, one ranking and one clock. The
 * database and the ranking are held by reference and must outlive this object; the clock dates new
 * scores and measures the daily limit.
 */
#pragma once

#include "online/wire/Requests.h"
#include "server/statistics/AgeRanking.h"
#include "server/storage/Database.h"

namespace zintari::server {

/// The operations on scores.
class Statistics
{
public:
    Statistics(Database& database, AgeRanking& ranking, Clock clock)
        : _database(database), _ranking(ranking), _clock(std::move(clock))
    {}

    SubmitScoreResult Submit(const SubmitScoreRequest& request);
    GethighscoreResult Highscore(const GetHighscoreRequest& request);
    GetGameStatsResult GameStats(const GetGameStatsRequest& request);
    CompareStatsResult Compare(const CompareStatsRequest& request);

private:
    Database& _database;
    AgeRanking& _ranking;
    const Clock _clock;
};

} // namespace zintari::server
