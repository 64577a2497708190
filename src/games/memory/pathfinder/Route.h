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
    /// The heading with which each cell is reached; the first is the heading at the start.
    QList<Orientation> orientations;
    /// The turn taken at each cell but the last.
    QList<Direction> directions;
};

bool IsOnGrid(QPoint cell);

} // namespace zintari
