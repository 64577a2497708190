#pragma once

#include "framework/resources/InstanceList.h"
#include "games/attention/match/MatchManager.h"
#include "games/attention/match/MatchTile.h"

namespace zintari {

/// A square grid of tiles that shows one pattern. MatchGrid.qml gives it its look.
class MatchItem : public Element
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int tilesAmount READ tilesAmount NOTIFY tilesChanged)

public:
    /// Builds the tiles for the level of the game that has been prepared.
    void Show();
    void Hide();

    const MatchManager::Pattern& grid() const { return _grid; }
    /// Also puts tiles that have flown off back in their cells.
    void setGrid(const MatchManager::Pattern& grid);
    /// The lit tiles, in cell order.
    const QList<MatchTile*>& activeTiles() const { return _activeTiles; }
    int tilesAmount() const { return _tiles.size(); }

    /// First the grid, then its tiles.
    void StartShowAnimation();
    void ShowTiles() const;
    void HideTiles() const;

    Q_INVOKABLE void HandleMatchItemClicked();

signals:
    void OnMatchItemSelected(zintari::MatchItem* matchItem);
    void tilesChanged();

private:
    InstanceList<MatchTile> _tiles;
    QList<MatchTile*> _activeTiles;
    MatchManager::Pattern _grid;
};

} // namespace zintari
