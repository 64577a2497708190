/*
 * Describes the game to the catalogue as one shared module object, built from its id, type,
 * category and picture prefix.
 */
#pragma once

#include "gameflow/catalogue/GameModule.h"
#include "games/attention/grocerycounter/GroceryCounterItem.h"
#include "games/attention/grocerycounter/GroceryCounterManager.h"

namespace zintari {

/// What the shell knows of it.
class GroceryCounterGame final : public GameWithPictures<GroceryCounterManager>
{
public:
    using GameWithPictures::GameWithPictures;
    // The view passes the same TEMPLATE constant when it adds a product, so the pooled name and
    // the requested one stay equal.
    QStringList PooledItems() const override { return {GroceryCounterItem::TEMPLATE}; }
};

inline const GroceryCounterGame GROCERY_COUNTER_GAME({.id = QLatin1String("GroceryCounter"),
                                                      .gametype = Gametype::GROCERY_COUNTER,
                                                      .category = GamesCategoryIDs::ATTENTION,
                                                      .isNew = true},
                                                     ImageIDs::GROCERY_PREFIX);

} // namespace zintari
