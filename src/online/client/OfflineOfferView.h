#pragma once

#include "framework/views/View.h"

namespace zintari {

/// The base of the screens that explain why the server cannot be used, and offer to play as a guest.
class OfflineOfferView : public View
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    void Show() override;
    void GoBack() override { AskToQuit(); }
    Q_INVOKABLE void HandlePlayOfflineButtonClicked();

protected:
    void Init() override;
};

} // namespace zintari
