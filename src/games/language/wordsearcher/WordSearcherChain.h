#pragma once

#include <QList>
#include <QPoint>

namespace zintari {

/// Different cells of a square grid, each next to the one before it, diagonals included.
/// Cells are numbered row by row from the top left.
class WordSearcherChain
{
public:
    explicit WordSearcherChain(int gridSize = 1) : _gridSize(gridSize) {}
    /// A random walk of that many cells.
    static WordSearcherChain Random(int gridSize, int length);

    /// Adds a neighbour, cuts the chain after a cell that is in it, and otherwise clears it.
    /// Returns whether the cell was added.
    bool Tap(int cell);
    /// Adds a neighbour, or takes the last step back; any other cell is passed over.
    /// Returns whether the chain changed.
    bool DragOver(int cell);
    void Clear() { _cells.clear(); }

    const QList<int>& cells() const { return _cells; }
    /// Column and row.
    QPoint PlaceOf(int cell) const { return {cell % _gridSize, cell / _gridSize}; }

private:
    /// Whether the cell touches the last one. Any cell may start a chain.
    bool CheckAdjacency(int cell) const;
    bool CanAdd(int cell) const { return CheckAdjacency(cell) && !_cells.contains(cell); }
    bool TryAdd(int cell);

    int _gridSize;
    QList<int> _cells;
};

} // namespace zintari
