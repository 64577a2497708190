/*
 * Fills one category block with a title and a button per game, and passes a button's click on as
 * its own signal. The stages follow the same order, title first.
 */
#include "gameflow/catalogue/GamesCategoryItem.h"

namespace zintari {

void GamesCategoryItem::Show(const GamesCategory& category, const QString& buttonPath)
{
    _categoryId = category.id();
    emit categoryChanged();
    SetText(Find("HeaderText"), category.title());
    for (const Game& game : category.games()) {
        GameButton* button = _buttons.Add(buttonPath, Find("ItemsPanel"));
        // The button keeps a pointer into the category's list, which must therefore outlive it.
        button->Show(game);
        Subscribe(button, &Button::clicked, [this, button] { emit OnItemClicked(button); });
    }
}

ElementStages GamesCategoryItem::elements() const
{
    ElementStages stages{{Find("HeaderText")}};
    for (GameButton* button : _buttons)
        stages.Add(button->elements());
    return stages;
}

} // namespace zintari
