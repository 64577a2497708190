/*
 * Keeps a tile's lit state in step with its flips and reports the taps that light it.
 */
#include "games/memory/tile/TileItem.h"

#include "framework/views/ViewsManager.h"

namespace zintari {

void TileItem::setId(int id)
{
    _id = id;
    emit idChanged();
}

void TileItem::Show()
{
    setVisible(true);
    ShowWithProperSide(Side::SIDE);
    SetLocalScale(this, 1);
    setFlipDuration(DEFAULT_DURATION);
    _on = false;
}

void TileItem::Hide()
{
    FlippableItem::Hide();
    setVisible(false);
}

void TileItem::SetOn(bool on)
{
    // The exchange stores the new state and yields the old one, so a repeated call starts no
    // second flip.
    if (std::exchange(_on, on) == on)
        return;
    if (on)
        FlipToFront();
    else
        FlipToBack();
}

void TileItem::HandleClicked()
{
    ViewsManager::Instance().ReportClick("TileItem");
    // A lit tile ignores taps, so its id is not sent twice.
    if (_on)
        return;
    SetOn(true);
    emit OnClicked(_id);
}

} // namespace zintari
