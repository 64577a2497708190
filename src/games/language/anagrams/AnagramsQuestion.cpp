#include "games/language/anagrams/AnagramsQuestion.h"

#include "engine/Random.h"

#include <QStringList>

#include <array>

namespace zintari {

namespace {

/// Rude words that letters shuffled at random can spell, as "loket" spells one of them. The scrambles
/// are read aloud in the head, and the game is a cheerful one, played every day by older players.
constexpr std::array<QStringView, 40> RUDE_WORDS{
    u"eikel",  u"geil",    u"geile",  u"hoer",   u"hoeren", u"hoertje", u"kak",      u"kakken",
    u"kanker", u"kankers", u"klere",  u"kloot",  u"kloten", u"klote",   u"klootzak", u"kont",
    u"kut",    u"kutje",   u"kutten", u"lul",    u"lullen", u"neuk",    u"neuken",   u"neukt",
    u"pik",    u"pis",     u"pissen", u"poep",   u"poepen", u"schijt",  u"slet",     u"sletten",
    u"stront", u"teef",    u"tering", u"tieten", u"trut",   u"tyfus",   u"zeik",     u"zeiken",
};

bool IsRude(const QString& word)
{
    return std::ranges::find(RUDE_WORDS, QStringView(word)) != RUDE_WORDS.end();
}

} // namespace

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
        if (!taken.contains(option.word()) && !IsRude(option.word())) {
            taken.append(option.word());
            _answerOptions.append(option);
        }
    }
}

} // namespace zintari
