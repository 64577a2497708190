/*
 * Keeps a grid of tiles in step with one pattern: Show builds a tile for each cell, setGrid lights
 * or darkens them, and Hide drops both tiles and pattern. Show has to follow the preparation of a
 * game, which sets the number of cells, and precede setGrid, which reads the pattern once for each
 * tile.
 */
#include "games/attention/match/MatchItem.h"

#include "framework/Settings.h"
#include "gameflow/play/GameView.h"

namespace zintari {

namespace {

constexpr QLatin1String MATCH_TILE{"GameViews/Match/MatchTile"};

} // namespace

void MatchItem::Show()
{
    while (_tiles.size() < MatchManager::Instance().gridSize())
        _tiles.Add(MATCH_TILE, Find("Tiles"));
    emit tilesChanged();
}

void MatchItem::Hide()
{
    _tiles.Clear();
    _activeTiles.clear();
    _grid.clear();
}

void MatchItem::setGrid(const MatchManager::Pattern& grid)
{
    _grid = grid;
    _activeTiles.clear();
    for (int cell = 0; cell < _tiles.size(); ++cell) {
        // emplace_back returns the entry just stored, so the tile is listed and lit in one step.
        if (_grid.at(cell))
            _activeTiles.emplace_back(_tiles[cell])->TurnOn();
        else
            _tiles[cell]->TurnOff();
    }
    // Laid out anew rather than from remembered places, which a resized window would have made stale.
    Find("Tiles")->polish();
    EnsureLaidOut(this);
}

void MatchItem::StartShowAnimation()
{
    SetLocalScale(this, 0);
    // The grid grows in half the duration and its tiles wait for the whole, which leaves a short
    // rest between the two.
    ScaleTo(this, 1, {Settings::elementsAnimationDuration() / 2, Ease::OutBack});
    After(Settings::elementsAnimationDuration(), [this] { ShowTiles(); });
}

void MatchItem::ShowTiles() const
{
    for (MatchTile* tile : _tiles)
        PopIn(tile);
}

void MatchItem::HideTiles() const
{
    for (MatchTile* tile : _tiles)
        HideElement(tile);
}

void MatchItem::HandleMatchItemClicked()
{
    GameView::ReportGameClick("MatchItem");
    emit OnMatchItemSelected(this);
}

} // namespace zintari
