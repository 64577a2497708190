#pragma once

#include "gameflow/catalogue/GameButton.h"

namespace zintari {

/// A game in the practice list. Groceries is locked, and counts down, while its list must be remembered.
class SelectGameItem : public GameButton
{
    Q_OBJECT
    QML_ELEMENT

public:
    void Show(const Game& game) override;

private:
    void ShowWait();
};

} // namespace zintari
