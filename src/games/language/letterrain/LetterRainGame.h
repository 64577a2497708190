#pragma once

#include "games/language/letterrain/LetterRainManager.h"
#include "games/language/words/WordGame.h"

namespace zintari {

/// What the shell knows of it. It has a second set of instruction pages, for a variant of its own.
class LetterRainGame final : public GameWithWords<LetterRainManager>
{
public:
    using GameWithWords::GameWithWords;

    QList<std::pair<QString, int>> InstructionPages() const override
    {
        return GameModule::InstructionPages() << std::pair<QString, int>{"LetterRainAlt", 2};
    }
};

inline const LetterRainGame LETTER_RAIN_GAME({.id = QLatin1String("LetterRain"),
                                              .gametype = Gametype::LETTER_RAIN,
                                              .category = GamesCategoryIDs::LANGUAGE},
                                             {6, 8, 10});

} // namespace zintari
