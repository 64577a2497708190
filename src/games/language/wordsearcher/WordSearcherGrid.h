#pragma once

#include "framework/resources/InstanceList.h"
#include "games/language/wordsearcher/WordSearcherChain.h"
#include "games/language/wordsearcher/WordSearcherConnectorItem.h"
#include "games/language/wordsearcher/WordSearcherLetterItem.h"

namespace zintari {

/// The field of Woordzoeker: it turns taps and drags into a chain of tiles, and draws that chain.
class WordSearcherGrid : public Element
{
    Q_OBJECT
    QML_ELEMENT

public:
    /// Makes the tiles and connectors, which serve every game from then on.
    void Init(int maxLetters);
    /// Lays out a grid with that many cells to a side: collapsed, closed and with nothing selected.
    void Show(int gridSize);
    /// Also clears the selection.
    void SetLetters(const QString& letters);
    /// Closing leaves the selection standing; a drag that is under way no longer counts.
    void SetOpen(bool open);
    void HideConnectors();

    /// Those of the current grid.
    ItemList tiles() const { return _letterItems.items().first(_lettersInGrid); }

signals:
    /// After every tap, and at the end of every drag. Unless that closes the grid, a drag's chain is cleared.
    void OnChainOffered(const QList<int>& cells);

private:
    void FollowDragsFrom(const WordSearcherDragArea* area);
    void HandleButtonClicked(int cell);
    void HandleBeginDrag();
    void HandleDragged(const QLineF& stroke);
    void HandleButtonDraggedOver(int cell);
    void HandleEndDrag(bool released);
    void DeselectAllTiles();
    void DisplaySelection();

    InstanceList<WordSearcherLetterItem> _letterItems;
    InstanceList<WordSearcherConnectorItem> _connectorItems;
    int _lettersInGrid = 0;
    WordSearcherChain _selection;
    bool _dragging = false;
};

} // namespace zintari
