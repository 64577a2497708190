/*
 * Puts a picture on the card and turns a tap into a signal that carries the card itself, from
 * which UniqueView reads the imageID.
 */
#include "games/attention/unique/UniqueAnswerItem.h"

#include "framework/resources/ResourcesManager.h"
#include "gameflow/play/GameView.h"

namespace zintari {

void UniqueAnswerItem::SetContent(const QString& imageID)
{
    _imageID = imageID;
    if (!imageID.isEmpty())
        SetImage(Find("FrontSide/Image"), imageID);
}

void UniqueAnswerItem::HandleAnswerItemClicked()
{
    GameView::ReportGameClick("UniqueAnswerItem");
    emit OnAnswerItemSelected(this);
}

} // namespace zintari
