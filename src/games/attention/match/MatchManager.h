#pragma once

#include "gameflow/play/GameRules.h"

namespace zintari {

/// The rules of Samenvoegen: which of four patterns is the two given ones laid over each other?
class MatchManager final : public Singleton<MatchManager>, public GameRules
{
public:
    /// Row by row, true for a lit cell.
    using Pattern = QList<bool>;

    struct Level
    {
        int gridSize;
        int filledTilesAmount;
        float bonusTime;
        float difficultyMultiplier;
    };

    MatchManager() : GameRules(Gametype::MATCH) {}

    /// Also draws all questions.
    void PrepareNewGame();
    /// Closes the bonus window, and scores the answer when it is right.
    bool CheckAnswer(const Pattern& answer);

    /// 0 and 1 are the two patterns to combine, 2 to 5 the answers on offer.
    const Pattern& GetCurrentQuestionGrid(int index) const
    {
        return _grids.at(questionsProgress()).at(index);
    }
    /// The number of cells in a pattern.
    int gridSize() const { return _level.gridSize; }

private:
    QList<Pattern> GenerateQuestion() const;

    Level _level{};
    QList<QList<Pattern>> _grids;
};

} // namespace zintari
