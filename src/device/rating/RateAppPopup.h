#pragma once

#include "framework/popups/ConfirmPopup.h"

namespace zintari {

/// Asks the player to rate the app. It stores nothing and opens no link: that is up to its opener.
class RateAppPopup : public ConfirmPopup
{
    Q_OBJECT
    QML_ELEMENT

public:
    void SetRateAppPopupContent();
    /// After `OnCancelled`: whether the question may come again.
    bool showAgain() const;
};

} // namespace zintari
