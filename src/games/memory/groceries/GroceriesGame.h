#pragma once

#include "gameflow/catalogue/GameModule.h"
#include "games/memory/groceries/GroceriesManager.h"

namespace zintari {

/// What the shell knows of the Boodschappenspel: it is played in two phases, a study and, minutes later,
/// a recall, with screens, instructions and a level of their own, and a wait between them that locks
/// the game and has a reminder.
class GroceriesGame final : public GameWithPictures<GroceriesManager>
{
public:
    using GameWithPictures::GameWithPictures;

    QStringList Screens() const override;
    QList<std::pair<QString, int>> InstructionPages() const override;

    void InitTimers() const override;

    QString DuePhase() const override;
    int FixedDifficulty() const override;
    bool HasWait() const override { return true; }
    bool IsWaiting() const override;
    QString WaitText() const override;
    void ForgetExpiredWait() const override;
    double SecondsUntilReminder() const override;

    void HandleScoreAccepted() const override;
    void HandleDailyTestReplaced() const override;
    void HandleSignOut(bool keepGuestsPlay) const override;
    void HandleSignIn() const override;
};

inline const GroceriesGame GROCERIES_GAME({.id = QLatin1String("Groceries"),
                                           .gametype = Gametype::GROCERIES,
                                           .category = GamesCategoryIDs::MEMORY},
                                          ImageIDs::GROCERY_PREFIX);

} // namespace zintari
