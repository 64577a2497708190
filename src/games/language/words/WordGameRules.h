#pragma once

#include "gameflow/play/GameRules.h"

namespace zintari {

/// What the rules of the word games share: a store of words by level, of which a game draws eight.
class WordGameRules : public GameRules
{
public:
    /// Throws std::out_of_range for a level other than 1, 2 or 3.
    void RegisterWord(int difficulty, const QString& word) { _allWords.at(difficulty - 1).append(word); }
    const QStringList& registeredWords(int difficulty) const { return _allWords.at(difficulty - 1); }

    /// In lower case.
    const QString& currentWord() const { return _currentWords.at(questionsProgress()); }

protected:
    using GameRules::GameRules;

    void ClearWords() { _allWords = {}; }
    /// `BeginGame`, with a different word of the selected level for each question.
    void BeginWordGame(float timeLimit, float difficultyMultiplier, float bonusTimeMultiplier = 0);

private:
    LevelTable<QStringList> _allWords;
    QStringList _currentWords;
};

} // namespace zintari
