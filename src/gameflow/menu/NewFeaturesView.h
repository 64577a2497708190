#pragma once

#include "framework/resources/InstanceList.h"
#include "framework/views/View.h"
#include "gameflow/catalogue/GameButton.h"

namespace zintari {

/// Announces the games that the catalogue marks as new; a tap on one opens its instructions.
class NewFeaturesView : public View
{
    Q_OBJECT
    QML_ELEMENT

public:
    void Show() override;
    void Hide() override;
    void GoBack() override;
    Q_INVOKABLE void HandleContinueButtonClicked();

private:
    void HandleItemClicked(const Game* game);

    InstanceList<GameButton> _newGameItems;
};

} // namespace zintari
