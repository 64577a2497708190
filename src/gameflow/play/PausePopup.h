#pragma once

#include "framework/popups/Popup.h"

namespace zintari {

/// Holds the game clock from the moment it is open, and the music from the moment it starts opening, and
/// offers the ways out of a game.
class PausePopup : public Popup
{
    Q_OBJECT
    QML_ELEMENT

public:
    void GoBack() override { HandleCloseButtonClicked(); }
    Q_INVOKABLE void HandleMainMenuButtonClicked();
    Q_INVOKABLE void HandleInstructionsButtonClicked();
    Q_INVOKABLE void HandleDifferentGameButtonClicked();
    Q_INVOKABLE void HandleCloseButtonClicked();
    /// For a game that ended while the popup was still opening: it goes, and the music plays on.
    void GiveWayToTheEnd();

protected:
    void StartOpenAnimation() override;
    void HandleOpenAnimationCompleted() override;
    void HandleCloseAnimationCompleted() override;

private:
    void LeaveGameFor(const QString& viewName);
};

} // namespace zintari
