#pragma once

#include "games/language/words/WordGameRules.h"

namespace zintari {

/// The rules of Woordzoeker: a word lies in a grid of letters as a chain of neighbouring cells.
class WordSearcherManager final : public Singleton<WordSearcherManager>, public WordGameRules
{
    Q_OBJECT

public:
    struct Level
    {
        int gridSize;
        float maxTime;
        float bonusTime;
        float bonusTimeMultiplier;
        float difficultyMultiplier;
    };

    WordSearcherManager() : WordGameRules(Gametype::WORD_SEARCHER) {}

    void Init() override { ClearWords(); }
    void PrepareNewGame();
    /// Hides the current word in a fresh grid.
    void GenerateQuestion();
    /// Only the letters count: the word need not have been laid on these cells.
    bool SpellsWord(const QList<int>& cells) const;
    /// Scores the current word as found at the time on the timer.
    void AddScore();

    int gridSize() const { return _level.gridSize; }
    int lettersInGrid() const { return gridSize() * gridSize(); }
    /// The cells of the largest grid.
    static int maxLettersInGrid();
    /// One capital per cell, row by row.
    const QString& currentlyGeneratedLetters() const { return _currentlyGeneratedLetters; }

signals:
    void OnQuestionTimedOut();

private:
    Level _level{};
    QString _currentlyGeneratedLetters;
};

} // namespace zintari
