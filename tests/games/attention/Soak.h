#pragma once

#include "engine/Engine.h"
#include "gameflow/play/GameRules.h"
#include "support/AppTest.h"

namespace zintari {

/// Prepares a game from each of many seeds, and runs `check` on every one of its questions.
template <class Rules>
void SoakQuestions(Harness& app, const QString& gameId, int level, const std::function<void(Rules&)>& check)
{
    app.SelectGame(gameId);
    GamesManager::Instance().selectedGame()->setDifficulty(level);
    Rules& rules = Rules::Instance();
    for (quint32 seed = 0; seed < 200 && !testing::Test::HasFailure(); ++seed) {
        SCOPED_TRACE(testing::Message() << "level " << level << ", seed " << seed);
        Engine::Current().generator().seed(seed);
        for (rules.PrepareNewGame(); rules.questionsProgress() < rules.questionsAmount();
             rules.AdvanceToNextQuestion())
            check(rules);
    }
}

} // namespace zintari
