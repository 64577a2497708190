#include "games/language/wordsearcher/WordSearcherChain.h"

#include "engine/Random.h"

namespace zintari {

WordSearcherChain WordSearcherChain::Random(int gridSize, int length)
{
    WordSearcherChain chain(gridSize);
    while (chain._cells.size() < length) {
        QList<int> candidates;
        for (int cell = 0; cell < gridSize * gridSize; ++cell) {
            if (chain.CanAdd(cell))
                candidates.append(cell);
        }
        // A walk that has shut itself in starts over.
        if (candidates.isEmpty())
            chain.Clear();
        else
            chain._cells.append(RandomElement(candidates));
    }
    return chain;
}

bool WordSearcherChain::Tap(int cell)
{
    if (TryAdd(cell))
        return true;
    if (_cells.contains(cell) && _cells.size() > 1)
        _cells.resize(_cells.indexOf(cell) + 1);
    else
        Clear();
    return false;
}

bool WordSearcherChain::DragOver(int cell)
{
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
