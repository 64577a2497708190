#pragma once

#include "framework/items/SlideshowItem.h"
#include "games/memory/pathfinder/Route.h"

namespace zintari {

/// The card that tells a route, a turn at a time. The turn's name is there only while the card is at rest.
class DirectionsItem : public SlideshowItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    DirectionsItem() : SlideshowItem("ImagePanel") {}

    /// Once per game; the card itself comes with the first question.
    void Show(QQuickItem* directionText);
    void DisplayForQuestion(const QList<Direction>& directions);

protected:
    void FillPanel(QQuickItem* panel, int index) override;

private:
    QList<Direction> _directions;
};

} // namespace zintari
