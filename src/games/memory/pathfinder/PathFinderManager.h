#pragma once

#include "gameflow/play/GameRules.h"
#include "games/memory/pathfinder/Route.h"

namespace zintari {

/// The rules of Wegwijs: a route is told turn by turn, and the player picks the crossing where it ends.
class PathFinderManager final : public Singleton<PathFinderManager>, public GameRules
{
public:
    struct Level
    {
        /// In cells, one more than the turns.
        int pathLength;
        float difficultyMultiplier;
        float bonusTime;
        float bonusTimeMultiplier;
    };

    static constexpr int ANSWER_AMOUNT = 3;

    PathFinderManager() : GameRules(Gametype::PATHFINDER) {}

    void PrepareNewGame();
    void GenerateQuestion();
    /// For a right answer, while the timer still holds its time.
    void AddScore();

    QPoint currentStartingPosition() const { return _currentRoute.path.first(); }
    Orientation currentStartingOrientation() const { return _currentRoute.orientations.first(); }
    const QList<QPoint>& currentPath() const { return _currentRoute.path; }
    /// The start heading, then the heading before each turn (Route::orientations).
    const QList<Orientation>& currentOrientations() const { return _currentRoute.orientations; }
    /// The turn at each cell of the path but the last.
    const QList<Direction>& currentDirections() const { return _currentRoute.directions; }
    /// The end of the route first, then the wrong answers.
    const QList<QPoint>& currentAnswers() const { return _currentAnswers; }

private:
    QPoint RandomWrongAnswerAround(QPoint cell) const;

    Level _level{};
    Route _currentRoute;
    QList<QPoint> _currentAnswers;
};

} // namespace zintari
