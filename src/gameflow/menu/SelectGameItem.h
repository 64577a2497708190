#pragma once

#include "gameflow/catalogue/GameButton.h"

namespace zintari {

/// A game in the practice list. One that waits for its next phase is locked, and counts down.
class SelectGameItem : public GameButton
{
    Q_OBJECT
    QML_ELEMENT

public:
    void Show(const Game& game) override;

private:
    void ShowWait();

    const GameModule* _module = nullptr;
};

} // namespace zintari
