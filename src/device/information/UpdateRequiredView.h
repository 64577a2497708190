#pragma once

#include "online/client/OfflineOfferView.h"

namespace zintari {

/// Where an app that is too old for the server lands: update it, or play offline.
class UpdateRequiredView : public OfflineOfferView
{
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void HandleUpdateButtonClicked();
};

} // namespace zintari
