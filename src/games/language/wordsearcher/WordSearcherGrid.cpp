/*
 * Feeds taps and drags on the tiles into one chain of cells and redraws tiles and connectors from
 * it. A tap offers the chain at once, a drag only when the finger is released. The listener may
 * close the grid during that offer, which ends the drag but keeps the chain on display. Init
 * creates the items once, and Show then fits them to a grid size before letters are set and input
 * is opened.
 */
#include "games/language/wordsearcher/WordSearcherGrid.h"

#include "framework/audio/AudioManager.h"

#include <cmath>

namespace zintari {

namespace {

constexpr QLatin1String WORD_SEARCHER_LETTER_ITEM{"GameViews/WordSearcher/WordSearcherLetterItem"};
constexpr QLatin1String WORD_SEARCHER_CONNECTOR_ITEM{"GameViews/WordSearcher/WordSearcherConnectorItem"};

// In pixels. A quick stroke is reported in long pieces, which would jump over tiles.
constexpr qreal STROKE_SAMPLE_DISTANCE = 4;

} // namespace

void WordSearcherGrid::Init(int maxLetters)
{
    QQuickItem* gridPanel = Find("GridPanel");
    QQuickItem* connectorsGridPanel = Find("ConnectorsGridPanel");
    FollowDragsFrom(Find<WordSearcherDragArea>("OutOfGridArea"));
    for (int cell = 0; cell < maxLetters; ++cell) {
        const WordSearcherLetterItem* tile = _letterItems.Add(WORD_SEARCHER_LETTER_ITEM, gridPanel);
        // Must be connected before the handler below: slots run in order of connection, and
        // HandleBeginDrag has to clear the old chain and set _dragging before the first tile can
        // be added.
        FollowDragsFrom(tile);
        // The tile on which a drag begins is its first, even when the finger is outside its drag zone.
        connect(tile, &WordSearcherDragArea::OnBeginDrag, this,
                [this, cell] { HandleButtonDraggedOver(cell); });
        connect(tile, &Button::clicked, this, [this, cell] { HandleButtonClicked(cell); });
        _connectorItems.Add(WORD_SEARCHER_CONNECTOR_ITEM, connectorsGridPanel);
    }
}

void WordSearcherGrid::Show(int gridSize)
{
    SetOpen(false);
    _lettersInGrid = gridSize * gridSize;
    _selection = WordSearcherChain(gridSize);
    DisplaySelection();

    const QQuickItem* gridPanel = Find("GridPanel");
    const qreal spacing = Property(gridPanel, "spacing").toReal();
    // With a width of 500, a spacing of 5 and 5 cells to a side, four gaps take 20 and each cell
    // gets 96. Rounding down keeps the row within the panel.
    const qreal cellSize = std::floor((gridPanel->width() - (gridSize - 1) * spacing) / gridSize);
    // Covers the tiles beyond the current grid as well, so that those left from a larger one are
    // collapsed too.
    for (int cell = 0; cell < _letterItems.size(); ++cell) {
        SetLocalScale(_letterItems[cell], 0);
        for (QQuickItem* item : ItemList{_letterItems[cell], _connectorItems[cell]}) {
            item->setPosition(QPointF(_selection.PlaceOf(cell)) * (cellSize + spacing));
            item->setSize({cellSize, cellSize});
        }
    }
}

// Needs at least one letter for each cell of the current grid.
void WordSearcherGrid::SetLetters(const QString& letters)
{
    DeselectAllTiles();
    for (int cell = 0; cell < _lettersInGrid; ++cell)
        _letterItems[cell]->SetText(letters.at(cell));
}

void WordSearcherGrid::SetOpen(bool open)
{
    // Cleared before input goes off, so that the drag end this may cause finds no drag and leaves
    // the selection alone.
    _dragging = false;
    SetInputEnabled(this, open);
}

void WordSearcherGrid::HideConnectors()
{
    for (WordSearcherConnectorItem* connector : _connectorItems)
        connector->DisplayHidden();
}

void WordSearcherGrid::FollowDragsFrom(const WordSearcherDragArea* area)
{
    connect(area, &WordSearcherDragArea::OnBeginDrag, this, &WordSearcherGrid::HandleBeginDrag);
    connect(area, &WordSearcherDragArea::OnDragged, this, &WordSearcherGrid::HandleDragged);
    connect(area, &WordSearcherDragArea::OnEndDrag, this, &WordSearcherGrid::HandleEndDrag);
}

void WordSearcherGrid::HandleButtonClicked(int cell)
{
    if (_selection.Tap(cell))
        PlaySound(AudioIDs::BUTTON_CLICK);
    DisplaySelection();
    // The chain is offered even when the tap cut or emptied it, so listeners must cope with an
    // empty list.
    emit OnChainOffered(_selection.cells());
}

void WordSearcherGrid::HandleBeginDrag()
{
    DeselectAllTiles();
    _dragging = true;
}

void WordSearcherGrid::HandleDragged(const QLineF& stroke)
{
    // A stroke of 10 pixels gives 3 samples, about 3.3 pixels apart. Counting starts at 1 because
    // the stroke's start was the end of the one before; the last sample is its end point.
    const int samples = static_cast<int>(stroke.length() / STROKE_SAMPLE_DISTANCE) + 1;
    for (int sample = 1; sample <= samples; ++sample) {
        const QPointF point = stroke.pointAt(static_cast<qreal>(sample) / samples);
        for (int cell = 0; cell < _lettersInGrid; ++cell) {
            if (_letterItems[cell]->CatchesDrag(point))
                HandleButtonDraggedOver(cell);
        }
    }
}

void WordSearcherGrid::HandleButtonDraggedOver(int cell)
{
    // Samples that stay on the last tile leave the chain unchanged, so the click sounds once per
    // change and not once per sample.
    if (_dragging && _selection.DragOver(cell)) {
        PlaySound(AudioIDs::BUTTON_CLICK);
        DisplaySelection();
    }
}

void WordSearcherGrid::HandleEndDrag(bool released)
{
    if (_dragging && released)
        emit OnChainOffered(_selection.cells());
    // No longer set when the offer has closed the grid.
    if (std::exchange(_dragging, false))
        DeselectAllTiles();
}

void WordSearcherGrid::DeselectAllTiles()
{
    _selection.Clear();
    DisplaySelection();
}

void WordSearcherGrid::DisplaySelection()
{
    const QList<int>& cells = _selection.cells();
    for (int cell = 0; cell < _letterItems.size(); ++cell) {
        if (cells.contains(cell))
            _letterItems[cell]->DisplaySelected();
        else
            _letterItems[cell]->DisplayDeselected();
    }
    // Connectors of the previous chain are cleared first, since the loop below touches only those
    // in the current one. Each bar belongs to the later cell of a pair and points back, so the
    // first cell has none.
    HideConnectors();
    for (qsizetype i = 1; i < cells.size(); ++i)
        _connectorItems[cells[i]]->DisplayBetweenItems(_selection.PlaceOf(cells[i - 1]) -
                                                       _selection.PlaceOf(cells[i]));
}

} // namespace zintari
