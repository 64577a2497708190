#pragma once

#include "games/language/words/WordGameRules.h"

#include <QPointF>

namespace zintari {

/// A word of the game's list, in lower case and without spaces.
class LetterRainWord
{
public:
    explicit LetterRainWord(QString word) : _word(std::move(word)) {}

    const QString& word() const { return _word; }

private:
    QString _word;
};

/// The rules of Letterwirwar: the letters of a hidden word are given away one by one, until the player
/// starts to spell the rest or only the first letter is left.
class LetterRainManager final : public Singleton<LetterRainManager>, public WordGameRules
{
    Q_OBJECT

public:
    /// Stands for a letter that is still to be found.
    static constexpr QChar BLANK{u' '};
    /// The spots on which the tiles may lie.
    // clang-format off
    static constexpr std::array<QPointF, 11> LETTER_POSITIONS{{
        {-302, -272}, {140, 0}, {379, -119}, {211, -313}, {-142, -456}, {379, -537},
        {95, -618}, {-368, -526}, {-368, -29}, {-26, -194}, {-140, -12},
    }};
    // clang-format on

    struct Level
    {
        int wordLength;
        float timeBeforeCharReveal;
        float difficultyMultiplier;
    };

    LetterRainManager() : WordGameRules(Gametype::LETTER_RAIN) {}

    void Init() override { ClearWords(); }
    void RegisterLetterRainWord(int difficulty, const LetterRainWord& letterRainWord)
    {
        RegisterWord(difficulty, letterRainWord.word());
    }
    void PrepareNewGame();
    /// Hides the current word, and starts the timer and the reveals.
    void PrepareQuestion();
    /// Counts a tapped tile. From the first one on there are no reveals and no time limit.
    void OnClickLetter(const QString& letter);
    /// Whether the letters up to the first blank are those of the word.
    bool ValidateLastLetterRainLetter(const QString& currentFullWord) const;
    /// Judges a word without blanks, with the sound of the outcome. Scores when it is right.
    bool ValidateLetterRainAnswer(const QString& answer);
    void CleanupGame() override;

    int wordLength() const { return _level.wordLength; }
    /// The revealed letters in their places, and blanks for the others.
    const QString& partialWord() const { return _partialWord; }

signals:
    /// `partialWord` is blank again, or has gained a letter.
    void OnWordChanged();
    void LetterRevealed(int index);
    void LetterClicked(const QString& letter);
    void QuestionTimedOut();

private:
    void ScheduleReveal();
    void ReplaceNextLetter();
    int PickLetterToReveal() const;
    void PauseLetterReveal();

    Level _level{};
    QString _partialWord;
    int _clickedLettersCount = 0;
};

} // namespace zintari
