/*
 * Gives the hidden word away letter by letter and judges what the player spells. PrepareQuestion
 * blanks the word and starts two clocks: a scheduled call for each reveal, and the timer for the
 * question as a whole. The first tap stops both for the rest of the question. Without a tap,
 * reveals go on until one blank is left, and then QuestionTimedOut is emitted. The view follows
 * all this through signals.
 */
#include "games/language/letterrain/LetterRainManager.h"

#include "engine/Engine.h"
#include "engine/Random.h"
#include "framework/audio/AudioManager.h"
#include "framework/timer/Timer.h"

namespace zintari {

namespace {

// Words must have exactly the length of their level, as currentWord() is indexed by positions
// below wordLength(). The longest, 10, still fits the 11 LETTER_POSITIONS.
constexpr LevelTable<LetterRainManager::Level> LEVELS{{
    {.wordLength = 6, .timeBeforeCharReveal = 4.5F, .difficultyMultiplier = 1},
    {.wordLength = 8, .timeBeforeCharReveal = 4, .difficultyMultiplier = 1.5F},
    {.wordLength = 10, .timeBeforeCharReveal = 3.5F, .difficultyMultiplier = 2},
}};
constexpr int SCORE_FOR_CORRECT_ANSWER = 100;
constexpr int SCORE_PER_CLICKED_LETTER = 5;

} // namespace

void LetterRainManager::PrepareNewGame()
{
    _level = SelectedLevel(LEVELS);
    // One reveal fewer than there are letters, since the first stays hidden: 6 letters at 4.5 each
    // give 5 * 4.5 = 22.5.
    const float timeOfLastReveal = _level.timeBeforeCharReveal * static_cast<float>(wordLength() - 1);
    BeginWordGame(timeOfLastReveal, _level.difficultyMultiplier);

    // Each reveal may come up to a frame late, so the timer can be first to reach the last one.
    WhenTimedOut([this] { ReplaceNextLetter(); });
}

void LetterRainManager::PrepareQuestion()
{
    // Drops any reveal still pending, which would otherwise fill a letter of the new word too
    // early.
    PauseLetterReveal();
    _partialWord.fill(BLANK, wordLength());
    _clickedLettersCount = 0;
    emit OnWordChanged();
    ScheduleReveal();
    RecordTime();
}

void LetterRainManager::OnClickLetter(const QString& letter)
{
    PauseLetterReveal();
    ++_clickedLettersCount;
    emit LetterClicked(letter);
}

bool LetterRainManager::ValidateLastLetterRainLetter(const QString& currentFullWord) const
{
    // The word is in lower case and the tiles are capitals, hence toLower(). For "banaan" with its
    // third letter given away, tapping B gives "b", which passes; tapping N next gives "bnn",
    // which fails.
    return currentWord().startsWith(currentFullWord.left(currentFullWord.indexOf(BLANK)).toLower());
}

bool LetterRainManager::ValidateLetterRainAnswer(const QString& answer)
{
    const bool correct = answer.toLower() == currentWord();
    if (correct) {
        AddCorrectAnswer(SCORE_FOR_CORRECT_ANSWER);
        // Tapped tiles pay, revealed letters do not: a six-letter word with two letters given away
        // leaves four taps, worth 20.
        results().bonus += SCORE_PER_CLICKED_LETTER * _clickedLettersCount;
    }
    PlayVerdictSound(correct);
    return correct;
}

void LetterRainManager::CleanupGame()
{
    WordGameRules::CleanupGame();
    PauseLetterReveal();
}

void LetterRainManager::ScheduleReveal()
{
    Engine::Current().scheduler().After(this, _level.timeBeforeCharReveal, [this] { ReplaceNextLetter(); });
}

void LetterRainManager::ReplaceNextLetter()
{
    PlaySound(AudioIDs::CLICK);
    const int index = PickLetterToReveal();
    _partialWord[index] = currentWord().at(index);
    emit OnWordChanged();
    emit LetterRevealed(index);

    if (_partialWord.count(BLANK) > 1) {
        ScheduleReveal();
    } else {
        // Whichever clock brought the last reveal, this stops the other, so the question cannot
        // time out twice.
        PauseLetterReveal();
        emit QuestionTimedOut();
    }
}

// The first letter is never given away, and its copies only when nothing else is left.
int LetterRainManager::PickLetterToReveal() const
{
    const QString& word = currentWord();
    const auto copiesOfFirst = word.mid(1).count(word.front());
    // The 1 taken off is the first letter's own blank. For "sessie" there are 2 copies against 5
    // other blanks, so e, i and e go first; then 2 < 2 fails and the copies may follow. At least
    // one blank must remain beyond the first letter, or no index is acceptable.
    const bool othersLeft = copiesOfFirst < _partialWord.count(BLANK) - 1;
    const auto acceptable = [&](int index) {
        return index != 0 && _partialWord.at(index) == BLANK &&
               (!othersLeft || word.at(index) != word.front());
    };
    return RandomIntWhere(0, wordLength(), acceptable);
}

void LetterRainManager::PauseLetterReveal()
{
    Timer::Instance().StopTimer();
    Engine::Current().scheduler().CancelTimedCalls([this](const QObject* owner) { return owner == this; });
}

} // namespace zintari
