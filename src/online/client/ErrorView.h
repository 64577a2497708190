#pragma once

#include "online/client/OfflineOfferView.h"

namespace zintari {

/// Where the app lands when it cannot start properly: play offline, or try again after a cool-down.
class ErrorView : public OfflineOfferView
{
    Q_OBJECT
    QML_ELEMENT

public:
    void Show() override;
    void Hide() override;
    Q_INVOKABLE void HandleRetryButtonClicked();
};

} // namespace zintari
