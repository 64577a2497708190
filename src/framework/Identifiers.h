#pragma once

#include <QString>

namespace zintari {

/// The daily test is played as one game, under this id.
namespace GameIDs {
inline constexpr QLatin1String DAILY_TEST{"DailyTest"};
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
