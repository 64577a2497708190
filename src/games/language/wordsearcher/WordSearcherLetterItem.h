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
    void SetLetter(QChar letter) { SetText(Find("Text"), letter); }
    bool selected() const { return _selected; }
    void setSelected(bool selected);
    /// Whether a drag at that point is on this tile.
    bool CatchesDrag(QPointF scenePosition) const;

signals:
    void selectedChanged();

private:
    bool _selected = false;
};

} // namespace zintari
