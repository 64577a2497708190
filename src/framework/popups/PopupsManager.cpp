/*
 * Follows each popup through its signals: it joins the stack when opening starts and is removed
 * and released when closing completes. Restack then derives the overlay and the covered state from
 * the list.
 */
#include "framework/popups/PopupsManager.h"

#include "engine/Engine.h"
#include "framework/views/ViewsManager.h"

namespace zintari {

void PopupsManager::Init()
{
    _popupsUIRoot = FindChild(Engine::Current().root(), "Canvas/PopupsUIRoot");
    _overlay = FindChild(_popupsUIRoot, "Overlay");
}

void PopupsManager::HandleOverlayClicked()
{
    if (Popup* popup = topmostPopup(); popup && popup->closeOnOverlayClicked())
        popup->Close();
}

void PopupsManager::Adopt(Popup* popup)
{
    popup->setVisible(false);
    connect(popup, &Popup::OnOpenStarted, this, [this, popup] {
        SetInputEnabled(_popupsUIRoot, false);
        _openPopups.append(popup);
        Restack();
    });
    connect(popup, &Popup::OnOpenCompleted, this, [this] { SetInputEnabled(_popupsUIRoot, true); });
    connect(popup, &Popup::OnCloseCompleted, this, [this, popup] {
        // Needed for a popup closed while it opened, whose OnOpenCompleted never comes to enable
        // input again.
        SetInputEnabled(_popupsUIRoot, true);
        _openPopups.removeOne(popup);
        ResourcesManager::Instance().RemoveResourceInstance(popup);
        Restack();
    });
}

void PopupsManager::Restack()
{
    // Two open popups get z 1 and 2 and the overlay 1.5, between them. With none open the overlay
    // is hidden.
    const auto count = static_cast<qreal>(_openPopups.size());
    for (qsizetype i = 0; i < _openPopups.size(); ++i)
        _openPopups[i]->setZ(static_cast<qreal>(i + 1));
    _overlay->setZ(count - 0.5);
    _overlay->setVisible(count > 0);
    ViewsManager::Instance().SetCoveredByPopup(count > 0);
}

} // namespace zintari
