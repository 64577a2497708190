#include "online/statistics/StatisticsManager.h"

#include "device/analytics/AnalyticsManager.h"
#include "engine/Engine.h"
#include "gameflow/catalogue/GamesManager.h"
#include "games/memory/groceries/GroceriesManager.h"

namespace zintari {

namespace {

constexpr QLatin1String COMPLETED_GAMES_AMOUNT_SAVE_ID{"CompletedGamesAmount"};

} // namespace

void StatisticsManager::SubmitScore(Gametype gametype, int score)
{
    AnalyticsManager::Instance().LogGameScore(GamesManager::Instance().selectedGame()->id(), score);
    setCompletedGamesAmount(completedGamesAmount() + 1);

    _recentScores = {Score{0, gametype}, Score{score, gametype, Now()}};
    _highscore = 0;
    _prevHighscore = 0;
    if (gametype == Gametype::GROCERIES)
        GroceriesManager::Instance().ClearScheduledGame();
    emit OnScoreSubmitted();
}

int StatisticsManager::completedGamesAmount() const
{
    return std::clamp(Prefs().GetInt(COMPLETED_GAMES_AMOUNT_SAVE_ID), 0, std::numeric_limits<int>::max() - 1);
}

void StatisticsManager::setCompletedGamesAmount(int amount)
{
    Prefs().SetInt(COMPLETED_GAMES_AMOUNT_SAVE_ID, amount);
}

} // namespace zintari
