#pragma once

#include "engine/Engine.h"
#include "gameflow/play/GameRules.h"
#include "support/AppTest.h"

namespace zintari {

/// Makes that game the selected one, at that level, and returns its rules.
template <class Rules>
Rules& SelectAtLevel(Harness& app, const QString& gameId, int level)
{
    app.SelectGame(gameId);
    GamesManager::Instance().selectedGame()->setDifficulty(level);
    return Rules::Instance();
}

/// Prepares a game from each of many seeds, and runs `check` on every one of its questions.
template <class Rules>
void SoakQuestions(Harness& app, const QString& gameId, int level, const std::function<void(Rules&)>& check)
{
    Rules& rules = SelectAtLevel<Rules>(app, gameId, level);
    for (quint32 seed = 0; seed < 200 && !testing::Test::HasFailure(); ++seed) {
        SCOPED_TRACE(testing::Message() << "level " << level << ", seed " << seed);
        Engine::Current().generator().seed(seed);
        for (rules.PrepareNewGame(); rules.questionsProgress() < rules.questionsAmount();
             rules.AdvanceToNextQuestion())
            check(rules);
    }
}

} // namespace zintari
