#pragma once

#include "framework/items/Button.h"
#include "framework/popups/PopupsManager.h"

namespace zintari {

/// The layer under the topmost popup, which takes the taps that miss it.
class PopupOverlay : public Button
{
    Q_OBJECT
    QML_ELEMENT

public:
    PopupOverlay()
    {
        connect(this, &Button::clicked, this, [] { PopupsManager::Instance().HandleOverlayClicked(); });
    }
};

} // namespace zintari
