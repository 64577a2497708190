/*
 * Places and animates the cards of the sorting game. A queue card is put in place by
 * SnapToPositionAndScale, grows in with ShowElements, moves forward with
 * StartMoveDownAndScaleAnimation and leaves with StartMoveToSideAnimation.
 */
#include "games/attention/sorting/SortingItems.h"

#include "framework/Settings.h"
#include "framework/resources/ResourcePaths.h"
#include "framework/views/ElementStages.h"

namespace zintari {

namespace {

constexpr QLatin1String SORTING_ICON_PATH_PREFIX{"Images/SortingIcons/SortingIcon_"};

constexpr Timing MOVE_DOWN_AND_SCALE_ANIMATION{0.15F, Ease::OutQuad};
constexpr Timing MOVE_TO_SIDE_ANIMATION{0.3F, Ease::InQuad};
constexpr float MOVE_TO_SIDE_ANIMATION_OFFSET = 1000;

} // namespace

void SortingIconItem::SetIcon(const QString& iconID)
{
    SetProperty(Find("InnerPanel/Icon"), "source", QString(SORTING_ICON_PATH_PREFIX + iconID));
}

void SortingTargetItem::Show(const QString& iconID)
{
    SetIcon(iconID);
    PopIn(this);
}

void SortingQueueItem::SnapToPositionAndScale(Place place)
{
    SetLocalPosition(this, place.position);
    SetLocalScale(this, place.scale);
    setVisible(place.scale > 0);
}

void SortingQueueItem::ShowElements()
{
    // The present scale is the goal, so the card has to be snapped to its place first.
    const float goal = LocalScale(this).x();
    if (goal == 0)
        return;
    SetLocalScale(this, 0);
    ScaleTo(this, goal, {Settings::elementsAnimationDuration(), Ease::OutBack});
}

void SortingQueueItem::StartMoveDownAndScaleAnimation(Place place)
{
    // A card that waited at scale 0 was hidden by SnapToPositionAndScale.
    setVisible(true);
    MoveTo(this, place.position, MOVE_DOWN_AND_SCALE_ANIMATION);
    ScaleTo(this, place.scale, MOVE_DOWN_AND_SCALE_ANIMATION);
}

void SortingQueueItem::StartMoveToSideAnimation(float direction)
{
    // A quick tap can come within the 0.15 seconds of the move down, which would otherwise pull
    // against the slide.
    StopTweens(this);
    const QPointF aside(direction * MOVE_TO_SIDE_ANIMATION_OFFSET, LocalPosition(this).y());
    MoveTo(this, aside, MOVE_TO_SIDE_ANIMATION).Then([this] { setVisible(false); });
}

} // namespace zintari
