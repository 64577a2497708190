#pragma once

#include "gameflow/play/GameRules.h"
#include "games/memory/groceries/Grocery.h"

namespace zintari {

/// The rules of the Boodschappenspel: a list is studied, stored, and recalled later by typing its names.
/// Practice and the daily test each keep a list of their own. A damaged one is deleted when it is read.
class GroceriesManager final : public Singleton<GroceriesManager>, public GameRules
{
public:
    struct Level
    {
        int groceriesAmount;
        float studyTime;
        float recallTime;
        float difficultyMultiplier;
        float bonusTimeMultiplier;
    };

    /// The seconds between the two phases in practice.
    static constexpr float MEMORIZATION_DURATION = 300;

    GroceriesManager() : GameRules(Gametype::GROCERIES) {}

    void Init() override;
    void RegisterImage(const QString& imageID) { _imageIDs.append(imageID); }

    /// Starts the study with a new list.
    void PrepareNewGame();
    /// Ends the study: stores the list, and starts the wait or completes the daily test's step.
    void ScheduleGame();
    /// Starts the recall. Only for when there is a scheduled game.
    void PrepareScheduledGame();

    bool HasScheduledGame() { return !ScheduledList().isEmpty(); }
    /// The level at which the waiting list was studied, whatever has been chosen since; 0 without one.
    int ScheduledDifficulty();
    /// The phase that is due, 1 or 2, which ends the names of its screen and texts.
    QString DuePhase() { return HasScheduledGame() ? "2" : "1"; }

    /// Whether the practice list waiting was studied by a guest, and is his still.
    bool PracticeListIsGuests() const;
    /// The player who has signed in takes over the practice list that a guest studied.
    void GivePracticeListToPlayer();
    void ClearExpiredScheduledPracticeGame();
    void ClearScheduledPracticeGame();
    void ClearScheduledDailyTestGame();
    /// The daily test's list inside the test, else the practice list.
    void ClearScheduledGame();

    /// Scores the answer when it names, or nearly names, a grocery that remains.
    bool ValidateGroceryName(const QString& groceryName);
    /// Gives up the first grocery that remains.
    void PopNextRemainingAnswer() { _lastAnswerIndex = _remainingIndices.takeFirst(); }
    void SubmitResults() override;

    const QList<Grocery>& currentGroceries() const { return _currentGroceries; }
    /// The place in the list of the grocery last named or given up; -1 after a wrong answer.
    int lastAnswerIndex() const { return _lastAnswerIndex; }
    /// Whether no grocery remains.
    bool isCompleted() const { return _remainingIndices.isEmpty(); }

private:
    QStringList ScheduledList();
    bool IsSoundList(const QStringList& imageIDs) const;
    bool PracticeListIsDamaged() const;
    void BeginPhase(const QStringList& imageIDs, float timeLimit);
    int FindMatchingGroceryIndex(const QString& lowerCaseGroceryName) const;

    Level _level{};
    QStringList _imageIDs;
    QList<Grocery> _currentGroceries;
    QList<int> _remainingIndices;
    int _lastAnswerIndex = -1;
};

} // namespace zintari
