#pragma once

#include "gameflow/play/GameRules.h"

namespace zintari {

/// The rules of Correctiespel: an equation is shown with a result, which is wrong half of the time.
class CorrectionManager final : public Singleton<CorrectionManager>, public GameRules
{
    Q_OBJECT

public:
    struct Level
    {
        float maxTime;
        float bonusTime;
        // Upper bounds of the draws, themselves never drawn.
        int maxLarge;
        int maxSmall;
        int maxTiny;
        int equationVariationAmount;
        float difficultyMultiplier;
    };

    CorrectionManager() : GameRules(Gametype::CORRECTION) {}

    void PrepareNewGame();
    void GenerateRandomEquation();
    /// Scores the answer when it is right, with a bonus by the time on the timer.
    bool AnswerQuestion(bool answeredAsCorrect);

    /// Up to and including " = ".
    const QString& equationString() const { return _equationString; }
    QString correctSolutionString() const { return QString::number(_correctSolution); }
    QString presentedSolutionString() const { return QString::number(_presentedSolution); }
    bool presentedSolutionIsCorrect() const { return _presentedSolution == _correctSolution; }

signals:
    void OnQuestionTimedOut();

private:
    void HandleTimerTimedOut();

    Level _level{};
    QString _equationString;
    int _correctSolution = 0;
    int _presentedSolution = 0;
};

} // namespace zintari
