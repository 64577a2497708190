/*
 * Deals the built-in words out to three language games by length, one length for each difficulty.
 * The letter rain has its own lengths, while the anagrams and the word searcher share a table and
 * a helper.
 */
#include "app/InitWordsCommands.h"

#include "games/language/anagrams/AnagramsManager.h"
#include "games/language/letterrain/LetterRainManager.h"
#include "games/language/words/WordList.h"
#include "games/language/wordsearcher/WordSearcherManager.h"

namespace zintari {

namespace {

constexpr LevelTable<int> LETTER_RAIN_LENGTHS{6, 8, 10};
constexpr LevelTable<int> WORD_GAME_LENGTHS{5, 7, 9};

// Difficulties count from 1 but the table from 0: difficulty 2 reads at(1), which is 8 letters for
// the letter rain and 7 for the word games.
void ForEachWord(const LevelTable<int>& wordLengths, auto registerWord)
{
    for (int difficulty = 1; difficulty <= Game::MAX_DIFFICULTY; ++difficulty) {
        for (const QString& word : WordsOfLength(wordLengths.at(difficulty - 1)))
            registerWord(difficulty, word);
    }
}

void RegisterWordGameWords(WordGameRules& rules)
{
    ForEachWord(WORD_GAME_LENGTHS,
                [&](int difficulty, const QString& word) { rules.RegisterWord(difficulty, word); });
}

} // namespace

void InitLetterRainWordsCommand::Execute()
{
    // Does not use RegisterWordGameWords, because this manager takes each word wrapped in a
    // LetterRainWord.
    ForEachWord(LETTER_RAIN_LENGTHS, [](int difficulty, const QString& word) {
        LetterRainManager::Instance().RegisterLetterRainWord(difficulty, LetterRainWord(word));
    });
}

void InitAnagramsWordsCommand::Execute()
{
    RegisterWordGameWords(AnagramsManager::Instance());
}

void InitWordSearcherWordCommand::Execute()
{
    RegisterWordGameWords(WordSearcherManager::Instance());
}

} // namespace zintari
