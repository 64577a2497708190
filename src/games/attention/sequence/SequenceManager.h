#pragma once

#include "gameflow/play/GameRules.h"

#include <QPointF>

#include <array>

namespace zintari {

struct SequenceCard
{
    enum class Type { Number, Word, Die };

    Type type;
    int value;
};

/// The rules of Laag naar hoog: numbers, number words and dice are tapped in ascending order.
class SequenceManager final : public Singleton<SequenceManager>, public GameRules
{
public:
    struct Level
    {
        int sequenceLength;
        /// A draw r from 0 to 1 makes the first type whose threshold lies above it; r = 1 a plain number.
        std::array<float, 3> variationsDistribution;
        /// The types in play, in the order of `SequenceCard::Type`.
        int variationsAmount;
        /// Plain numbers run from `min` up to but not including `max`.
        int min;
        int max;
        float bonusTime;
        float difficultyMultiplier;
    };

    SequenceManager() : GameRules(Gametype::SEQUENCE) {}

    /// Also draws all questions.
    void PrepareNewGame();
    /// Judges the values tapped so far. A mistake sounds; so does a complete answer, which also scores.
    bool CheckAnswer(const QList<int>& answer);

    /// In ascending order; no two cards have one value.
    const QList<SequenceCard>& currentQuestion() const { return _questions.at(questionsProgress()); }
    /// Where each of those cards lies, as a local position.
    const QList<QPointF>& currentPositions() const { return _gamePositions.at(questionsProgress()); }

private:
    void GenerateQuestion(const QList<int>& wordPool);
    SequenceCard DrawCard(const QList<int>& wordPool) const;

    Level _level{};
    QList<QList<SequenceCard>> _questions;
    QList<QList<QPointF>> _gamePositions;
};

} // namespace zintari
