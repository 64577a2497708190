#pragma once

#include "gameflow/play/SelectedGameView.h"

namespace zintari {

/// After the study: it tells when the list will be asked for, and offers the ways on.
class Groceries1EndView : public SelectedGameView
{
    Q_OBJECT
    QML_ELEMENT

public:
    void Show() override;
    void GoBack() override;
    void HandleInstructionsButtonClicked() override;
    Q_INVOKABLE void HandleMainMenuButtonClicked();
    Q_INVOKABLE void HandleDifferentGameButtonClicked();
    Q_INVOKABLE void HandleContinueButtonClicked();

protected:
    void Init() override;
};

} // namespace zintari
