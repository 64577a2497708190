#pragma once

#include <QList>
#include <QPoint>

namespace zintari {

/// The way the traveller faces on the map.
enum class Orientation { UP, DOWN, LEFT, RIGHT };
/// What the traveller does at a crossing.
enum class Direction { LEFT, RIGHT, STRAIGHT };

/// A drive over the crossings. A cell's x counts from the left and its y from the top.
struct Route
{
    static constexpr int GRID_SIZE = 4;

    /// From a cell that is no corner, and never back to it. `length` counts the cells, both ends included.
    static Route Generate(int length);

    /// From the start to the end.
    QList<QPoint> path;
    /// The heading at the start, then the heading before each turn, which is the one with which the
    /// turn's cell is reached: entry k + 1 belongs to cell k, so the first two are the start heading.
    QList<Orientation> orientations;
    /// The turn taken at each cell but the last.
    QList<Direction> directions;
};

bool IsOnGrid(QPoint cell);

} // namespace zintari
