/*
 * Builds a random route over a square grid of crossings. Generate picks a start and a heading, and
 * TakeRandomTurn then adds one turn, one heading and one cell at a time until the path is long
 * enough. At a dead end the attempt is dropped and begun again from the same start and heading.
 */
#include "games/memory/pathfinder/Route.h"

#include "engine/Random.h"

#include <array>

namespace zintari {

namespace {

constexpr int LAST = Route::GRID_SIZE - 1;
// By orientation.
constexpr std::array<QPoint, 4> STEPS{{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};

QPoint StepOf(Orientation orientation)
{
    return STEPS.at(static_cast<size_t>(orientation));
}

Orientation Turned(Orientation orientation, Direction direction)
{
    if (direction == Direction::STRAIGHT)
        return orientation;
    const QPoint ahead = StepOf(orientation);
    // Since y grows downward, a left turn makes (x, y) into (y, -x): up, (0, -1), becomes (-1, 0),
    // which is left. Right is the opposite. The place of the result in STEPS is its Orientation
    // value, so the two must keep the same order.
    const QPoint left(ahead.y(), -ahead.x());
    return static_cast<Orientation>(std::ranges::find(STEPS, direction == Direction::LEFT ? left : -left) -
                                    STEPS.begin());
}

QPoint RandomStart()
{
    while (true) {
        const QPoint cell{RandomInt(0, Route::GRID_SIZE), RandomInt(0, Route::GRID_SIZE)};
        // Within the grid only 0 and 3 leave no remainder, so both tests hold just at the four
        // corners.
        const bool isCorner = cell.x() % LAST == 0 && cell.y() % LAST == 0;
        if (!isCorner)
            return cell;
    }
}

// Any heading with which the traveller could have come from another crossing.
Orientation RandomStartOrientation(QPoint start)
{
    QList orientations{Orientation::UP, Orientation::DOWN, Orientation::LEFT, Orientation::RIGHT};
    // At (0, 1) a heading of right is dropped, since the cell before it would be (-1, 1).
    orientations.removeIf(
        [start](Orientation orientation) { return !IsOnGrid(start - StepOf(orientation)); });
    return RandomElement(orientations);
}

// Turns the traveller, who faces `heading`, and moves on a cell. False at a dead end.
bool TakeRandomTurn(Route& route, Orientation& heading)
{
    const QPoint cell = route.path.last();
    QList possible{Direction::LEFT, Direction::RIGHT, Direction::STRAIGHT};
    possible.removeIf([&](Direction direction) {
        const QPoint next = cell + StepOf(Turned(heading, direction));
        // Only the start is barred; other cells may be crossed again.
        return !IsOnGrid(next) || next == route.path.first();
    });
    if (possible.isEmpty())
        return false;

    route.directions.append(RandomElement(possible));
    // Added before the heading changes, so this is the heading on arrival at the cell.
    route.orientations.append(heading);
    heading = Turned(heading, route.directions.last());
    route.path.append(cell + StepOf(heading));
    return true;
}

} // namespace

bool IsOnGrid(QPoint cell)
{
    return cell.x() >= 0 && cell.x() <= LAST && cell.y() >= 0 && cell.y() <= LAST;
}

Route Route::Generate(int length)
{
    const QPoint start = RandomStart();
    const Route atStart{{start}, {RandomStartOrientation(start)}, {}};
    Route route = atStart;
    Orientation heading = atStart.orientations.first();
    while (route.path.size() < length) {
        if (!TakeRandomTurn(route, heading)) {
            route = atStart;
            heading = atStart.orientations.first();
        }
    }
    return route;
}

} // namespace zintari
