/*
 * Turns the step between two tiles into the length and rotation of the connecting bar, then shows
 * it.
 */
#include "games/language/wordsearcher/WordSearcherConnectorItem.h"

namespace zintari {

void WordSearcherConnectorItem::DisplayBetweenItems(QPoint step)
{
    const QLineF up(0, 0, 0, -1);
    const QLineF way({}, step);
    // A diagonal step (1, 1) makes the bar about 1.41 item widths long.
    bar()->setHeight(way.length() * width());
    SetLocalRotation(bar(), static_cast<float>(up.angleTo(way)));
    bar()->setVisible(true);
}

} // namespace zintari
