/*
 * Shows one game by pointer, not by copy, so the game passed in must outlive its use by the
 * button.
 */
#include "gameflow/catalogue/GameButton.h"

#include "gameflow/catalogue/GamesManager.h"

namespace zintari {

void GameButton::Show(const Game& game)
{
    _game = &game;
    emit gameChanged();
}

ElementStages GameButton::elements()
{
    return {{this}, NamedChildren(this)};
}

QString GameButton::categoryId() const
{
    return _game ? GamesManager::Instance().CategoryIdOf(*_game) : QString();
}

} // namespace zintari
