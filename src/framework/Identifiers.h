#pragma once

#include <QString>

namespace zintari {

/// A game's id also names its texts, its screen, its icon and its stored level.
namespace GameIDs {
inline constexpr QLatin1String DAILY_TEST{"DailyTest"};
inline constexpr QLatin1String GROCERIES{"Groceries"};
inline constexpr QLatin1String MEMORY{"Memory"};
inline constexpr QLatin1String CORRECTION{"Correction"};
inline constexpr QLatin1String UNIQUE{"Unique"};
inline constexpr QLatin1String LETTER_RAIN{"LetterRain"};
inline constexpr QLatin1String LETTER_RAIN_ALT{"LetterRainAlt"};
inline constexpr QLatin1String MATCH{"Match"};
inline constexpr QLatin1String ANAGRAMS{"Anagrams"};
inline constexpr QLatin1String TILE{"Tile"};
inline constexpr QLatin1String SEQUENCE{"Sequence"};
inline constexpr QLatin1String MATH_TILES{"MathTiles"};
inline constexpr QLatin1String TILE_SUM{"TileSum"};
inline constexpr QLatin1String GROCERY_COUNTER{"GroceryCounter"};
inline constexpr QLatin1String WORD_SEARCHER{"WordSearcher"};
inline constexpr QLatin1String SORTING{"Sorting"};
inline constexpr QLatin1String PATHFINDER{"PathFinder"};
} // namespace GameIDs

namespace GamesCategoryIDs {
inline constexpr QLatin1String MEMORY{"Memory"};
inline constexpr QLatin1String MATH{"Math"};
inline constexpr QLatin1String LANGUAGE{"Language"};
inline constexpr QLatin1String ATTENTION{"Attention"};
inline constexpr QLatin1String INSIGHT{"Insight"};
} // namespace GamesCategoryIDs

/// A picture id is one of these prefixes and a number from 1 to `AMOUNT`.
namespace ImageIDs {
inline constexpr QLatin1String GROCERY_PREFIX{"Grocery"};
inline constexpr QLatin1String MISC_PREFIX{"Misc"};
inline constexpr int AMOUNT = 100;
} // namespace ImageIDs

} // namespace zintari
