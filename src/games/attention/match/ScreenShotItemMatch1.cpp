/*
 * Repeats a slide of the tiles holder from its start position to the mirrored x. Show has to come
 * first, because it finds the holder and the tiles and reads the start position to which
 * StartAnimation returns in each round.
 */
#include "games/attention/match/ScreenShotItemMatch1.h"

#include "games/attention/match/MatchTile.h"

namespace zintari {

namespace {

constexpr float MOVE_ANIMATION_DURATION = 1;
constexpr float MOVE_ANIMATION_DELAY = 0.5F;
constexpr float ANIMATION_REPEAT_DELAY = 3;

} // namespace

void ScreenShotItemMatch1::Show()
{
    ScreenShotItem::Show();
    _tilesHolder = Find("TilesHolder");
    _tilesHolderStartPosition = LocalPosition(_tilesHolder);
    _matchTiles = ChildrenOfType<MatchTile>(_tilesHolder);
    for (MatchTile* tile : _matchTiles)
        tile->TurnOn();
}

void ScreenShotItemMatch1::StartAnimation()
{
    SetLocalPosition(_tilesHolder, _tilesHolderStartPosition);
    for (MatchTile* tile : _matchTiles)
        tile->Pulse(MOVE_ANIMATION_DURATION);
    // From x = -150 the holder goes to 150; a round takes 0.5 + 1 + 3 = 4.5 seconds.
    const QPointF mirrored(-_tilesHolderStartPosition.x(), _tilesHolderStartPosition.y());
    MoveTo(_tilesHolder, mirrored, {MOVE_ANIMATION_DURATION, Ease::InOutQuad, MOVE_ANIMATION_DELAY})
        .Then([this] { After(ANIMATION_REPEAT_DELAY, &ScreenShotItemMatch1::StartAnimation); });
}

} // namespace zintari
