#pragma once

#include "gameflow/play/GameRules.h"

namespace zintari {

/// Makes every question of a word game ask for this word, at every level.
template <class Manager>
void UseOnlyWord(const QString& word)
{
    Manager::Instance().Init();
    for (int level = 1; level <= Game::MAX_DIFFICULTY; ++level) {
        for (int question = 0; question < GameRules::DEFAULT_QUESTIONS_AMOUNT; ++question)
            Manager::Instance().RegisterWord(level, word);
    }
}

/// In alphabetical order, so that anagrams are equal.
inline QString SortedLetters(QString word)
{
    std::ranges::sort(word);
    return word;
}

} // namespace zintari
