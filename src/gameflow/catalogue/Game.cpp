/*
 * Looks up texts for games, categories and levels by id, and keeps each level in the preferences
 * under a key per game and player. No level is held in the object, so a change of user takes
 * effect at the next read.
 */
#include "gameflow/catalogue/Game.h"

#include "engine/Engine.h"
#include "framework/language/LanguageManager.h"
#include "online/account/UserManager.h"

namespace zintari {

namespace {

constexpr QLatin1String DIFFICULTY_SAVE_ID_PREFIX{"Difficulty_"};

} // namespace

QString Game::title() const
{
    return LanguageText(LanguageTextIDs::GAME_PREFIX + _id);
}

int Game::difficulty() const
{
    const int stored = Prefs().GetInt(DifficultyKey(), MIN_DIFFICULTY);
    // A stored 0 or 4 reads as 1, so callers may index by the level.
    return stored >= MIN_DIFFICULTY && stored <= MAX_DIFFICULTY ? stored : MIN_DIFFICULTY;
}

void Game::setDifficulty(int difficulty) const
{
    Prefs().SetInt(DifficultyKey(), difficulty);
}

QString Game::DifficultyKey() const
{
    const auto& user = UserManager::Instance().currentUser();
    // Id "X" gives Difficulty_X_7 for user 7 and Difficulty_X without a user.
    return DIFFICULTY_SAVE_ID_PREFIX + _id + (user ? '_' + QString::number(user->id) : QString());
}

QString DifficultyName(int difficulty)
{
    return LanguageText(LanguageTextIDs::DIFFICULTY_LEVEL_PREFIX + QString::number(difficulty));
}

QString GamesCategory::title() const
{
    return LanguageText(LanguageTextIDs::GAMES_CATEGORY_PREFIX + _id);
}

} // namespace zintari
