#include "games/language/wordsearcher/WordSearcherLetterItem.h"

namespace zintari {

namespace {

// Of the tile's width. A round zone leaves a diagonal stroke room to pass between the side neighbours.
constexpr qreal DRAG_ZONE_RADIUS = 0.42;

} // namespace

void WordSearcherLetterItem::setSelected(bool selected)
{
    if (std::exchange(_selected, selected) != selected)
        emit selectedChanged();
}

bool WordSearcherLetterItem::CatchesDrag(QPointF scenePosition) const
{
    return QLineF(boundingRect().center(), mapFromScene(scenePosition)).length() <=
           DRAG_ZONE_RADIUS * width();
}

} // namespace zintari
