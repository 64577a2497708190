/*
 * Turns a tile edge-on, gives it the value of the next question and passes that value to the rules
 * when it is tapped. A blank tile stays edge-on and takes no taps.
 */
#include "games/math/tilesum/TileSumItem.h"

#include "gameflow/play/GameView.h"
#include "games/math/tilesum/TileSumManager.h"

namespace zintari {

void TileSumItem::Show()
{
    SetLocalScale(this, 1);
    ShowWithProperSide(Side::SIDE);
}

void TileSumItem::RevealWithValue(int value)
{
    _value = value;
    const bool blank = value == TileSumManager::BLANK;
    SetText(Find("FrontSide/ValueText"), blank ? QString() : QString::number(value));
    SetActive(!blank);
    if (blank)
        FlipToSide();
    else
        FlipToFront();
}

void TileSumItem::HandleTileClicked()
{
    GameView::ReportGameClick("TileSumItem");
    TileSumManager::Instance().AddChosenValue(_value);
    // The tile stays off until RevealWithValue gives it its next value, so one tap is all it can
    // add to a sum.
    SetActive(false);
}

void TileSumItem::SetActive(bool active)
{
    SetInputEnabled(this, active);
    Find("FrontSide/ActiveImage")->setVisible(active);
    Find("FrontSide/InactiveImage")->setVisible(!active);
}

} // namespace zintari
