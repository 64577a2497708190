#pragma once

#include "gameflow/catalogue/GameModule.h"
#include "gameflow/play/GameRules.h"
#include "games/language/words/WordList.h"

namespace zintari {

/// A word game: its rules take the built-in words of one length for each level.
template <class Rules>
class GameWithWords : public GameWithRules<Rules>
{
public:
    constexpr GameWithWords(GameModule::Description description, LevelTable<int> wordLengths)
        : GameWithRules<Rules>(description), _wordLengths(wordLengths)
    {}

    void LoadWords() const override
    {
        for (int difficulty = Game::MIN_DIFFICULTY; difficulty <= Game::MAX_DIFFICULTY; ++difficulty) {
            for (const QString& word : WordsOfLength(_wordLengths.at(difficulty - 1)))
                Rules::Instance().RegisterWord(difficulty, word);
        }
    }

private:
    LevelTable<int> _wordLengths;
};

} // namespace zintari
