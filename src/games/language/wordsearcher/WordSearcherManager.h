#pragma once

#include "engine/Subscriptions.h"
#include "games/language/words/WordGameRules.h"

namespace zintari {

/// The rules of Woordzoeker: a word lies in a grid of letters as a chain of neighbouring cells.
class WordSearcherManager final : public Singleton<WordSearcherManager>, public WordGameRules
{
    Q_OBJECT

public:
    static constexpr int MAX_LETTERS_IN_GRID = 49;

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
    void CleanupGame() { _subscriptions.Clear(); }

    int gridSize() const { return _level.gridSize; }
    int lettersInGrid() const { return gridSize() * gridSize(); }
    /// One capital per cell, row by row.
    const QString& currentlyGeneratedLetters() const { return _currentlyGeneratedLetters; }

signals:
    void OnQuestionTimedOut();

private:
    Level _level{};
    QString _currentlyGeneratedLetters;
    Subscriptions _subscriptions;
};

} // namespace zintari
