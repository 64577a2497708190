#pragma once

#include "framework/Singleton.h"
#include "online/wire/Records.h"

namespace zintari {

/// Takes the score of every finished game, and keeps what the screens show of earlier ones.
class StatisticsManager final : public Singleton<StatisticsManager>
{
    Q_OBJECT

public:
    /// For a guest `OnScoreSubmitted` is raised before this returns.
    void SubmitScore(Gametype gametype, int score);

    int highscore() const { return _highscore; }
    /// The high score before the game just submitted.
    int prevHighscore() const { return _prevHighscore; }
    /// Oldest first; after a submission it ends with the game just played.
    const QList<Score>& recentScores() const { return _recentScores; }

    int completedGamesAmount() const;
    void setCompletedGamesAmount(int amount);

signals:
    void OnScoreSubmitted();

private:
    int _highscore = 0;
    int _prevHighscore = 0;
    QList<Score> _recentScores;
};

} // namespace zintari
