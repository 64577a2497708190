#include "games/language/anagrams/AnagramsQuestion.h"

#include "engine/Random.h"

#include <QStringList>

namespace zintari {

AnagramsAnswerOption::AnagramsAnswerOption(const QString& word, bool correct)
{
    QList<QChar> letters(word.begin(), word.end());
    if (!correct) {
        const QChar copied = RandomElement(letters);
        QList<qsizetype> candidates;
        for (qsizetype i = 0; i < letters.size(); ++i) {
            if (letters.at(i) != copied)
                candidates.append(i);
        }
        letters[RandomElement(candidates)] = copied;
        _incorrectLetter = copied;
    }
    while (!letters.isEmpty())
        _word += TakeRandom(letters);
}

AnagramsQuestion::AnagramsQuestion(QString targetWord) : _targetWord(std::move(targetWord))
{
    QStringList taken{_targetWord};
    while (_answerOptions.size() < ANSWER_OPTIONS_AMOUNT) {
        const AnagramsAnswerOption option(_targetWord, _answerOptions.isEmpty());
        if (!taken.contains(option.word())) {
            taken.append(option.word());
            _answerOptions.append(option);
        }
    }
}

} // namespace zintari
