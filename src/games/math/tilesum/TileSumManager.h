#pragma once

#include "gameflow/play/GameRules.h"

namespace zintari {

/// The rules of Optelspel: tapped values add up until they meet the target or pass it.
class TileSumManager final : public Singleton<TileSumManager>, public GameRules
{
    Q_OBJECT

public:
    static constexpr int BLANK = 0;

    /// All bounds can be drawn themselves.
    struct Level
    {
        int minNumbersInSum;
        int maxNumbersInSum;
        int minPositiveValue;
        int maxPositiveValue;
        float targetTimePerQuestion;
        float difficultyMultiplier;
    };

    TileSumManager() : GameRules(Gametype::TILE_SUM) {}

    void PrepareNewGame();
    void GenerateQuestion();
    /// Raises one of the two events when this value decides the question.
    void AddChosenValue(int chosenValue);

    /// In tile order: the addends, one decoy, and blanks.
    const QList<int>& currentValues() const { return _currentValues; }
    int targetValue() const { return _targetValue; }

signals:
    void OnAnsweredCorrectly();
    void OnAnsweredIncorrectly();

private:
    Level _level{};
    QList<int> _currentValues;
    int _targetValue = 0;
    int _chosenValuesSum = 0;
};

} // namespace zintari
