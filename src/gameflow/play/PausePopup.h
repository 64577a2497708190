#pragma once

#include "framework/popups/Popup.h"

namespace zintari {

/// Holds the game clock and the music for as long as it is there, and offers the ways out of a game.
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

protected:
    void StartOpenAnimation() override;
    void HandleCloseAnimationCompleted() override;

private:
    void LeaveGameFor(const QString& viewName);
};

} // namespace zintari
