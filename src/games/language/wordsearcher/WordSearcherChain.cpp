/*
 * Builds and edits a path of neighbouring cells that never visits a cell twice. Random makes such
 * a path by walking, while taps and drags extend or shorten an existing one. Both go through
 * TryAdd for a new cell and differ in what they do when it is refused.
 */
#include "games/language/wordsearcher/WordSearcherChain.h"

#include "engine/Random.h"

#include <array>

namespace zintari {

// The length must be reachable on the grid, since the loop ends only once the chain has that many
// cells.
WordSearcherChain WordSearcherChain::Random(int gridSize, int length)
{
    // Row and column steps to the neighbours, in the order in which they are offered.
    constexpr std::array<QPoint, 8> NEIGHBOURS{
        {{-1, 1}, {0, 1}, {1, 1}, {-1, 0}, {1, 0}, {-1, -1}, {0, -1}, {1, -1}}};
    const auto cellAt = [gridSize](QPoint rowAndColumn) {
        return rowAndColumn.x() * gridSize + rowAndColumn.y();
    };

    WordSearcherChain chain(gridSize);
    // Holds the row in x and the column in y, the other way round from PlaceOf.
    QPoint current;
    while (chain._cells.size() < length) {
        if (chain._cells.isEmpty()) {
            const int row = RandomInt(0, gridSize);
            current = {row, RandomInt(0, gridSize)};
            chain._cells.append(cellAt(current));
            continue;
        }
        QList<QPoint> free;
        for (const QPoint step : NEIGHBOURS) {
            const QPoint next = current + step;
            if (next.x() >= 0 && next.x() < gridSize && next.y() >= 0 && next.y() < gridSize &&
                !chain._cells.contains(cellAt(next)))
                free.append(next);
        }
        // A walk that has shut itself in starts over, from a new first cell.
        if (free.isEmpty()) {
            chain.Clear();
            continue;
        }
        current = RandomElement(free);
        chain._cells.append(cellAt(current));
    }
    return chain;
}

bool WordSearcherChain::Tap(int cell)
{
    if (TryAdd(cell))
        return true;
    // In the chain 3, 4, 5 a tap on 4 leaves 3, 4, and a tap on 5 changes nothing. Tapping the
    // only cell clears the chain, and so does a distant cell, which does not start a new one.
    if (_cells.contains(cell) && _cells.size() > 1)
        _cells.resize(_cells.indexOf(cell) + 1);
    else
        Clear();
    return false;
}

bool WordSearcherChain::DragOver(int cell)
{
    // In the chain 3, 4, 5 moving back onto 4 removes 5.
    if (_cells.size() > 1 && cell == _cells.at(_cells.size() - 2)) {
        _cells.removeLast();
        return true;
    }
    return TryAdd(cell);
}

bool WordSearcherChain::CheckAdjacency(int cell) const
{
    if (_cells.isEmpty())
        return true;
    const QPoint step = PlaceOf(cell) - PlaceOf(_cells.last());
    // Comparing places instead of numbers keeps rows apart: in a grid of 5, cells 4 and 5 are four
    // columns apart.
    return std::max(std::abs(step.x()), std::abs(step.y())) == 1;
}

bool WordSearcherChain::TryAdd(int cell)
{
    if (!CanAdd(cell))
        return false;
    _cells.append(cell);
    return true;
}

} // namespace zintari
