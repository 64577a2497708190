#pragma once

#include "games/language/wordsearcher/WordSearcherDragArea.h"

namespace zintari {

/// A tile of the grid: one letter, selected or not.
class WordSearcherLetterItem : public WordSearcherDragArea
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool selected READ selected NOTIFY selectedChanged)

public:
    void SetText(const QString& letter) { zintari::SetText(Find("Text"), letter); }
    bool selected() const { return _selected; }
    void DisplaySelected() { setSelected(true); }
    void DisplayDeselected() { setSelected(false); }
    /// Whether a drag at that point is on this tile.
    bool CatchesDrag(QPointF scenePosition) const;

signals:
    void selectedChanged();

private:
    void setSelected(bool selected);

    bool _selected = false;
};

} // namespace zintari
