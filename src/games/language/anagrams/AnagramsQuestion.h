#pragma once

#include <QList>
#include <QString>

namespace zintari {

/// A scramble of a word. In a wrong one, one letter has been copied over a different one.
class AnagramsAnswerOption
{
public:
    AnagramsAnswerOption() = default;
    /// The word must hold at least two different letters.
    AnagramsAnswerOption(const QString& word, bool correct);

    const QString& word() const { return _word; }
    /// The letter that it holds once too often; empty in a right scramble.
    const QString& incorrectLetter() const { return _incorrectLetter; }
    bool isCorrect() const { return _incorrectLetter.isEmpty(); }

private:
    QString _word;
    QString _incorrectLetter;
};

/// A word with four scrambles that differ from it and from each other, and spell no rude word. The first
/// is the right one.
class AnagramsQuestion
{
public:
    static constexpr int ANSWER_OPTIONS_AMOUNT = 4;

    AnagramsQuestion() = default;
    explicit AnagramsQuestion(QString targetWord);

    const QString& targetWord() const { return _targetWord; }
    const QList<AnagramsAnswerOption>& answerOptions() const { return _answerOptions; }

private:
    QString _targetWord;
    QList<AnagramsAnswerOption> _answerOptions;
};

} // namespace zintari
