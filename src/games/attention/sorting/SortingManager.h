#pragma once

#include "gameflow/play/GameRules.h"

namespace zintari {

/// The rules of Sorteerspel: every symbol of a queue goes to the side whose targets hold it.
/// A symbol's id is its variant (the shape) and its subvariant (the filling), as in "3_2".
class SortingManager final : public Singleton<SortingManager>, public GameRules
{
public:
    struct Level
    {
        /// Per side.
        int targetIconsAmount;
        /// The left targets that have a twin of the same variant on the right.
        int targetIconSubvariantsAmount;
        int availableIconSubvariantsAmount;
        float bonusTime;
    };

    SortingManager() : GameRules(Gametype::SORTING) {}

    void PrepareNewGame();
    void GenerateQuestion();
    /// Judges the symbol at the front, and moves on when it is right. The last one scores the queue.
    bool CheckSorting(bool sortedLeft);

    const QStringList& leftTargetIconIDs() const { return _leftTargetIconIDs; }
    const QStringList& rightTargetIconIDs() const { return _rightTargetIconIDs; }
    const QStringList& queueIconIDs() const { return _queueIconIDs; }
    /// The number of symbols sorted so far.
    int queueProgress() const { return _queueProgress; }
    bool queueDone() const { return _queueProgress == _queueIconIDs.size(); }

private:
    void GenerateTargetIcons();
    void GenerateQueueIcons();

    Level _level{};
    QStringList _leftTargetIconIDs;
    QStringList _rightTargetIconIDs;
    QStringList _queueIconIDs;
    int _queueProgress = 0;
};

} // namespace zintari
