#include "app/InitWordsCommands.h"

#include "games/language/anagrams/AnagramsManager.h"
#include "games/language/letterrain/LetterRainManager.h"
#include "games/language/words/WordList.h"
#include "games/language/wordsearcher/WordSearcherManager.h"

namespace zintari {

namespace {

constexpr LevelTable<int> LETTER_RAIN_LENGTHS{6, 8, 10};
constexpr LevelTable<int> WORD_GAME_LENGTHS{5, 7, 9};

void RegisterWords(WordGameRules& rules, const LevelTable<int>& wordLengths)
{
    for (int difficulty = 1; difficulty <= Game::MAX_DIFFICULTY; ++difficulty) {
        for (const QString& word : WordsOfLength(wordLengths.at(difficulty - 1)))
            rules.RegisterWord(difficulty, word);
    }
}

} // namespace

void InitLetterRainWordsCommand::Execute()
{
    RegisterWords(LetterRainManager::Instance(), LETTER_RAIN_LENGTHS);
}

void InitAnagramsWordsCommand::Execute()
{
    RegisterWords(AnagramsManager::Instance(), WORD_GAME_LENGTHS);
}

void InitWordSearcherWordCommand::Execute()
{
    RegisterWords(WordSearcherManager::Instance(), WORD_GAME_LENGTHS);
}

} // namespace zintari
