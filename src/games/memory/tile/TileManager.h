#pragma once

#include "gameflow/play/GameRules.h"

namespace zintari {

/// The rules of the Tegelspel: a pattern of tiles lights up, and the player taps the same tiles.
class TileManager final : public Singleton<TileManager>, public GameRules
{
public:
    struct Level
    {
        int gridSize;
        int patternSize;
        /// How long the pattern stays lit.
        float hideDelay;
        float bonusTime;
        float difficultyMultiplier;
    };

    TileManager() : GameRules(Gametype::TILE) {}

    void PrepareNewGame();
    /// Scores the tapped tiles, and tells whether they were all right.
    bool CheckAnswer(const QList<int>& answer);

    const QList<int>& currentQuestion() const { return _questions.at(questionsProgress()); }
    /// The number of tiles in play.
    int gridSize() const { return _level.gridSize; }
    static int maxGridSize();
    float hideDelay() const { return _level.hideDelay; }

private:
    Level _level{};
    QList<QList<int>> _questions;
};

} // namespace zintari
