#pragma once

#include "framework/Singleton.h"

#include <QHash>

namespace zintari {

/// Knows how many pages each set of instructions has. A set is named after its game; the Groceries
/// game has one for each phase.
class GameInstructionsManager final : public Singleton<GameInstructionsManager>
{
public:
    void RegisterScreenShotsAmount(const QString& gameID, int amount) { _screenShots.insert(gameID, amount); }
    /// Throws LookupError for a set that is not registered.
    int GetScreenShotsAmountForGame(const QString& gameID) const;

private:
    QHash<QString, int> _screenShots;
};

struct InitScreenShotItemCommand
{
    static void Execute();
};

} // namespace zintari
