#pragma once

#include "framework/language/LanguageManager.h"

namespace zintari {

/// The line that tells how a score compares with the high score before it.
inline QString HighscoreFeedback(int score, int prevHighscore)
{
    const qint64 gain = qint64{score} - prevHighscore;
    if (gain == 0)
        return LanguageText(LanguageTextIDs::FEEDBACK_HIGHSCORE_MATCHED);
    return LanguageText(gain > 0 ? LanguageTextIDs::FEEDBACK_HIGHSCORE_IMPROVED
                                 : LanguageTextIDs::FEEDBACK_HIGHSCORE_NOT_IMPROVED,
                        QString::number(std::abs(gain)));
}

} // namespace zintari
