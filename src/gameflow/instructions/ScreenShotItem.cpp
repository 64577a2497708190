#include "gameflow/instructions/ScreenShotItem.h"

#include "framework/views/ElementStages.h"

namespace zintari {

void ScreenShotItem::Show()
{
    // The game's pieces in it are only there to be looked at.
    SetInputEnabled(this, false);
    PopIn(this);
}

void ScreenShotItem::Hide()
{
    StopActivity();
    HideElement(this);
}

} // namespace zintari
