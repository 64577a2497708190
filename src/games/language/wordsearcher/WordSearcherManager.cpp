/*
 * Sets up a game for the selected level, hides each word in a grid of random letters and judges
 * and scores the chains offered. PrepareNewGame picks the level, whose grid size GenerateQuestion
 * then uses. The generated letters are kept, because a chain is judged by reading them back cell
 * by cell.
 */
#include "games/language/wordsearcher/WordSearcherManager.h"

#include "engine/Random.h"
#include "engine/Rounding.h"
#include "framework/audio/AudioManager.h"
#include "framework/timer/Timer.h"
#include "games/language/wordsearcher/WordSearcherChain.h"

namespace zintari {

namespace {

constexpr LevelTable<WordSearcherManager::Level> LEVELS{{
    {.gridSize = 5, .maxTime = 12, .bonusTime = 9, .bonusTimeMultiplier = 5, .difficultyMultiplier = 1},
    {.gridSize = 6,
     .maxTime = 17,
     .bonusTime = 13,
     .bonusTimeMultiplier = 3.8F,
     .difficultyMultiplier = 1.5F},
    {.gridSize = 7, .maxTime = 24, .bonusTime = 18, .bonusTimeMultiplier = 2.6F, .difficultyMultiplier = 2},
}};
constexpr float SCORE_PER_CORRECT_ANSWER = 100;
constexpr QStringView FILLER_LETTERS = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ";

} // namespace

// Reads the table and not the current level, so it can be called before a game is prepared. It
// relies on the last level having the largest grid.
int WordSearcherManager::maxLettersInGrid()
{
    return LEVELS.back().gridSize * LEVELS.back().gridSize;
}

void WordSearcherManager::PrepareNewGame()
{
    _level = SelectedLevel(LEVELS);
    // The level scales the base score only, word by word, so nothing is scaled at the end.
    BeginWordGame(_level.maxTime, 1);
    WhenTimedOut([this] {
        PlaySound(AudioIDs::TIMER_TIMEOUT);
        emit OnQuestionTimedOut();
    });
}

void WordSearcherManager::GenerateQuestion()
{
    const QString word = currentWord().toUpper();
    const WordSearcherChain path = WordSearcherChain::Random(gridSize(), static_cast<int>(word.size()));
    _currentlyGeneratedLetters.resize(lettersInGrid());
    for (int cell = 0; cell < lettersInGrid(); ++cell) {
        // The position in the path is also the position in the word: the third cell of the path
        // gets the third letter. Cells off the path give -1 and get a filler.
        const qsizetype step = path.cells().indexOf(cell);
        _currentlyGeneratedLetters[cell] = step >= 0 ? word.at(step) : RandomElement(FILLER_LETTERS);
    }
}

// Order counts, so the word traced backwards is refused unless it reads the same both ways.
bool WordSearcherManager::SpellsWord(const QList<int>& cells) const
{
    QString spelled;
    for (const int cell : cells)
        spelled += _currentlyGeneratedLetters.at(cell);
    return spelled == currentWord().toUpper();
}

void WordSearcherManager::AddScore()
{
    // The second level gives 1.5 * 100 = 150 points.
    AddCorrectAnswer(RoundToInt(_level.difficultyMultiplier * SCORE_PER_CORRECT_ANSWER));
    // On the first level a word found after 4 seconds passes on 9 - 4 = 5 seconds. After more than
    // 9 seconds the value is negative.
    AddTimeBonus(_level.bonusTime - Timer::Instance().elapsedTime(), _level.bonusTimeMultiplier);
}

} // namespace zintari
