#pragma once

#include "engine/Element.h"

namespace zintari {

/// Lies on the cell of a tile, and draws the bar from there to the tile that was selected before it.
class WordSearcherConnectorItem : public Element
{
    Q_OBJECT
    QML_ELEMENT

public:
    /// `step` is the way to the other tile, in columns to the right and rows down.
    void DisplayBetweenItems(QPoint step);
    void DisplayHidden() { bar()->setVisible(false); }

private:
    QQuickItem* bar() const { return Find("ConnectorImage"); }
};

} // namespace zintari
