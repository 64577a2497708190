#pragma once

#include "framework/popups/Popup.h"
#include "framework/resources/ResourcesManager.h"

namespace zintari {

/// Hands out popups, stacks them with the overlay just under the top one, and releases them.
class PopupsManager final : public Singleton<PopupsManager>
{
public:
    void Init() override;

    /// A new popup that is not yet shown: fill it, subscribe to its result, and open it.
    template <class T = Popup>
    T* GetPopupInstance(const QString& resourcePath)
    {
        T* popup = ResourcesManager::Instance().GetResourceInstance<T>(resourcePath, _popupsUIRoot);
        Adopt(popup);
        return popup;
    }

    Popup* topmostPopup() const { return _openPopups.isEmpty() ? nullptr : _openPopups.last(); }
    void HandleOverlayClicked();

private:
    void Adopt(Popup* popup);
    void Restack();

    QQuickItem* _popupsUIRoot = nullptr;
    QQuickItem* _overlay = nullptr;
    /// From the bottom up.
    QList<Popup*> _openPopups;
};

} // namespace zintari
