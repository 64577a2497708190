#pragma once

#include "games/language/anagrams/AnagramsQuestion.h"
#include "games/language/words/WordGameRules.h"

namespace zintari {

/// The rules of Anagrammenspel: which of four scrambles has exactly the letters of the word?
/// There is no time limit; the timer only measures the bonus.
class AnagramsManager final : public Singleton<AnagramsManager>, public WordGameRules
{
public:
    AnagramsManager() : WordGameRules(Gametype::ANAGRAMS) {}

    void Init() override { ClearWords(); }
    void PrepareNewGame();
    /// Scrambles the current word.
    void GenerateQuestion() { _currentQuestion = AnagramsQuestion(currentWord()); }
    /// Stops the timer and judges a scramble, with the sound of the outcome. Scores when it is right.
    void CheckAnswer(const QString& answer);

    const AnagramsQuestion& currentQuestion() const { return _currentQuestion; }

private:
    AnagramsQuestion _currentQuestion;
};

} // namespace zintari
