#pragma once

#include <QString>

// The template at a path is the QML file named after the path's last piece, with "Layout" appended.

namespace zintari::ResourcePaths {

inline constexpr QLatin1String GRAPH_POINT{"_General/Graph/Point"};
inline constexpr QLatin1String GRAPH_LINE{"_General/Graph/Line"};
inline constexpr QLatin1String GRAPH_MARKER_X{"_General/Graph/MarkerX"};
inline constexpr QLatin1String GRAPH_MARKER_Y{"_General/Graph/MarkerY"};
inline constexpr QLatin1String GRAPH_CURRENT_SCORE_MARKER{"_General/Graph/CurrentScoreMarker"};
inline constexpr QLatin1String NEW_GAME_ITEM{"NewFeatures/NewGameItem"};
inline constexpr QLatin1String DAILY_TEST_ITEM{"DailyTest/DailyTestItem"};
inline constexpr QLatin1String GAMES_CATEGORY_ITEM{"SelectGame/GamesCategoryItem"};
inline constexpr QLatin1String SELECT_GAME_ITEM{"SelectGame/SelectGameItem"};
inline constexpr QLatin1String STATISTICS_CATEGORY_ITEM{"SelectStatistics/StatisticsCategoryItem"};
inline constexpr QLatin1String SELECT_STATISTICS_ITEM{"SelectStatistics/SelectStatisticsItem"};
inline constexpr QLatin1String FRIEND_ITEM{"Friends/FriendItem"};
inline constexpr QLatin1String FRIEND_CANDIDATE_ITEM{"AddFriends/FriendCandidateItem"};
inline constexpr QLatin1String FRIEND_STATISTIC_COMPARISON_ITEM{
    "FriendStatistics/FriendStatisticComparisonItem"};
inline constexpr QLatin1String HIGHSCORE_ITEM{"GameStatistics/HighscoreItem"};
inline constexpr QLatin1String HIGHSCORE_ITEM_GAP_INDICATOR{"GameStatistics/HighscoreItemGapIndicator"};
inline constexpr QLatin1String GROCERIES_IMAGE_ITEM{"GameViews/Groceries/GroceriesImageItem"};
inline constexpr QLatin1String GROCERIES_NAME_ITEM{"GameViews/Groceries/GroceriesNameItem"};
inline constexpr QLatin1String MEMORY_ANSWER_ITEM{"GameViews/Memory/MemoryAnswerItem"};
inline constexpr QLatin1String UNIQUE_ANSWER_ITEM{"GameViews/Unique/UniqueItem"};
inline constexpr QLatin1String MATCH_TILE{"GameViews/Match/MatchTile"};
inline constexpr QLatin1String ANAGRAMS_ANSWER_ITEM{"GameViews/Anagrams/AnagramsItem"};
inline constexpr QLatin1String TILE_ITEM{"GameViews/Tile/TileItem"};
inline constexpr QLatin1String SEQUENCE_ITEM{"GameViews/Sequence/SequenceItem"};
inline constexpr QLatin1String WORD_SEARCHER_LETTER_ITEM{"GameViews/WordSearcher/WordSearcherLetterItem"};
inline constexpr QLatin1String WORD_SEARCHER_CONNECTOR_ITEM{
    "GameViews/WordSearcher/WordSearcherConnectorItem"};
inline constexpr QLatin1String GROCERY_COUNTER_ITEM{"GameViews/GroceryCounter/GroceryCounterItem"};
inline constexpr QLatin1String SORTING_TARGET_ITEM{"GameViews/Sorting/SortingTargetItem"};
inline constexpr QLatin1String SORTING_QUEUE_ITEM{"GameViews/Sorting/SortingQueueItem"};
inline constexpr QLatin1String ALERT_POPUP{"Popups/AlertPopup"};
inline constexpr QLatin1String CONFIRM_POPUP{"Popups/ConfirmPopup"};
inline constexpr QLatin1String PAUSE_POPUP{"Popups/Pause/PausePopup"};
inline constexpr QLatin1String RATE_APP_POPUP{"Popups/RateApp/RateAppPopup"};
inline constexpr QLatin1String GAME_INSTRUCTIONS_PATH_PREFIX{"GameInstructions/"};

// Sources of a `Picture`.
inline constexpr QLatin1String IMAGE_PATH_PREFIX{"Images/"};
inline constexpr QLatin1String SORTING_ICON_PATH_PREFIX{"Images/SortingIcons/SortingIcon_"};

} // namespace zintari::ResourcePaths
