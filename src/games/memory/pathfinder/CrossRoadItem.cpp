/*
 * Marks a crossing with an answer's letter and shows the route's turn there as a single arrow,
 * rotated to the traveller's heading.
 */
#include "games/memory/pathfinder/CrossRoadItem.h"

#include "framework/views/ElementStages.h"

#include <array>

namespace zintari {

float RotationFromUp(Orientation orientation)
{
    // By orientation, in the order up, down, left, right.
    constexpr std::array<float, 4> DEGREES{0, 180, 90, -90};
    return DEGREES.at(static_cast<size_t>(orientation));
}

QString DirectionName(Direction direction)
{
    constexpr std::array NAMES{"Left", "Right", "Straight"};
    return NAMES.at(static_cast<size_t>(direction));
}

void CrossRoadItem::SetAnswerCrossRoad(const QString& answer)
{
    _answer = answer;
    emit answerChanged();
}

void CrossRoadItem::HideArrows()
{
    for (QQuickItem* arrow : NamedChildren(Find("Arrows")))
        arrow->setVisible(false);
}

void CrossRoadItem::ShowArrow(Orientation orientation, Direction direction)
{
    HideArrows();
    // The whole group is rotated, as its arrows fit a heading of up. Heading right gives -90, so
    // the left arrow then points up.
    SetLocalRotation(Find("Arrows"), RotationFromUp(orientation));
    QQuickItem* arrow = Find("Arrows/" + DirectionName(direction));
    arrow->setVisible(true);
    PopIn(arrow);
}

} // namespace zintari
