/*
 * Names the templates and pictures that code asks the resources manager for. The whole path is the
 * key of a pool, but only the last piece selects the template, so two paths with the same last
 * piece would load the same file.
 */
#pragma once

#include <QString>

// The template at a path is the QML file named after the path's last piece, with "Layout" appended.

namespace zintari::ResourcePaths {

// For example, this one loads "PointLayout"; the folders before it play no part in that.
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
// Pools match whole paths, so pooling this template does not pool the gap indicator below.
inline constexpr QLatin1String HIGHSCORE_ITEM{"GameStatistics/HighscoreItem"};
inline constexpr QLatin1String HIGHSCORE_ITEM_GAP_INDICATOR{"GameStatistics/HighscoreItemGapIndicator"};
// The last piece also becomes the instance's object name, which popups put in their click reports:
// "Popup.AlertPopup.CloseButton".
inline constexpr QLatin1String ALERT_POPUP{"Popups/AlertPopup"};
inline constexpr QLatin1String CONFIRM_POPUP{"Popups/ConfirmPopup"};
inline constexpr QLatin1String PAUSE_POPUP{"Popups/Pause/PausePopup"};
inline constexpr QLatin1String RATE_APP_POPUP{"Popups/RateApp/RateAppPopup"};
// Ends in a slash so that the name added to it becomes the last piece.
inline constexpr QLatin1String GAME_INSTRUCTIONS_PATH_PREFIX{"GameInstructions/"};

// Sources of a `Picture`.
inline constexpr QLatin1String IMAGE_PATH_PREFIX{"Images/"};

} // namespace zintari::ResourcePaths
