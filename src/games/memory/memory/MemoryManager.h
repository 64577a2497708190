#pragma once

#include "gameflow/play/GameRules.h"

namespace zintari {

/// The rules of Zoekplaatje: pictures are dealt, studied and turned over, and each is asked for once.
class MemoryManager final : public Singleton<MemoryManager>, public GameRules
{
public:
    struct Level
    {
        int imageAmount;
        /// The study time after the last card has been turned up.
        float flipAfterPreviewDelay;
        float difficultyMultiplier;
        float bonusTimeMultiplier;
    };

    MemoryManager() : GameRules(Gametype::MEMORY) {}

    void RegisterImage(const QString& imageID) { _imageIDs.append(imageID); }
    void PrepareNewGame();
    /// Scores the answer when it is right.
    bool AnswerQuestion(const QString& imageID);

    /// In card order.
    const QStringList& currentImageIDs() const { return _currentImageIDs; }
    /// The card that the current question asks for.
    int currentQuestionIndex() const { return _questionIndices.at(questionsProgress()); }
    QString currentQuestionImageID() const { return _currentImageIDs.at(currentQuestionIndex()); }
    float delay() const { return _level.flipAfterPreviewDelay; }

private:
    Level _level{};
    QStringList _imageIDs;
    QStringList _currentImageIDs;
    QList<int> _questionIndices;
};

} // namespace zintari
