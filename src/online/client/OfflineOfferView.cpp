/*
 * Gathers the named items of the two panels for Show to reveal, and passes the choice to play
 * offline on to UserManager.
 */
#include "online/client/OfflineOfferView.h"

#include "online/account/UserManager.h"

namespace zintari {

void OfflineOfferView::Init()
{
    View::Init();
    ItemList elements = NamedChildren(Find("CenterPanel"));
    // An item goes in ahead of its own named children, and all share one stage.
    for (QQuickItem* item : NamedChildren(Find("BottomPanel")))
        elements += ItemList{item} + NamedChildren(item);
    _elements = ElementStages{elements};
}

void OfflineOfferView::Show()
{
    View::Show();
    ShowElements();
}

void OfflineOfferView::HandlePlayOfflineButtonClicked()
{
    ReportClick("PlayOfflineButton");
    UserManager::Instance().StartOfflineSession();
}

} // namespace zintari
