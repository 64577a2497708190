/*
 * Fills the result screen of a daily test. Init finds the items and fixes the stages in which they
 * come and go; Show then writes the texts and fills the graph before it starts the entrance. The
 * graph's newest line and point stay folded away during that entrance, and HandleElementsShown
 * sets them going once it is over.
 */
#include "gameflow/dailytest/DailyTestEndView.h"

#include "device/analytics/AnalyticsManager.h"
#include "framework/language/LanguageManager.h"
#include "gameflow/catalogue/GamesManager.h"
#include "gameflow/graph/Graph.h"
#include "online/statistics/StatisticsManager.h"

namespace zintari {

using namespace LanguageTextIDs;

namespace {

// The difficulty sentence is appended without a separator, so a space between the two has to come
// from the language texts.
QString Feedback(const GamesManager& games)
{
    QString feedback = LanguageText(DAILY_TEST_END_FEEDBACK);
    if (games.dailyTestDifficultyIncreased())
        feedback += LanguageText(DAILY_TEST_DIFFICULTY_INCREASED);
    else if (games.dailyTestDifficultyDecreased())
        feedback += LanguageText(DAILY_TEST_DIFFICULTY_DECREASED);
    return feedback;
}

} // namespace

void DailyTestEndView::Init()
{
    View::Init();
    _graph = Find<Graph>("CenterPanel/GraphPanel/Graph");
    _scoreValueText = Find("CenterPanel/DailyTestEndItem_Score/ValuePanel/ValueText");
    _levelValueText = Find("CenterPanel/DailyTestEndItem_Level/ValuePanel/ValueText");

    const ItemList frame = FindAll({"CenterPanel/HeaderText", "CenterPanel/GraphPanel"});
    const ItemList panels =
        FindAll({"CenterPanel/DailyTestEndItem_Score", "CenterPanel/DailyTestEndItem_Level"});
    const ItemList labels = FindAll({"CenterPanel/DailyTestEndItem_Score/LabelText",
                                     "CenterPanel/DailyTestEndItem_Level/LabelText",
                                     "CenterPanel/FeedbackText", "BottomPanel/MainMenuButton"});
    const ItemList values = topBarButtons()
                            << _scoreValueText << _levelValueText << Find("BottomPanel/MainMenuButton/Text");
    // Leaving runs the other way round, from the values to the frame, and the panels then go along
    // with the labels instead of the frame.
    _elements = ElementStages{frame + panels, labels, values}.LeavingAs({values, labels + panels, frame});
}

void DailyTestEndView::Show()
{
    View::Show();
    const GamesManager& games = GamesManager::Instance();
    SetText(Find("CenterPanel/HeaderText"), LanguageText(DAILY_TEST) + " - " + LanguageText(RESULTS));
    SetText(_scoreValueText, QString::number(games.totalDailyTestScore()));
    SetText(_levelValueText, DifficultyName(games.playedDailyTestDifficulty()));
    SetText(Find("CenterPanel/FeedbackText"), Feedback(games));

    const StatisticsManager& statistics = StatisticsManager::Instance();
    _graph->FillForScores(statistics.dailyTestRecentScores(), statistics.prevDailyTestHighscore());
    // Has to follow FillForScores, which replaces the lines and points: folding the last ones
    // earlier would be lost with them.
    _graph->PrepareCurrentScoreAnimation();

    // The top bar leads from here to the statistics, and coming back from there is not tracked as
    // another view of the result.
    if (!cameFrom(GAME_STATISTICS_VIEW))
        AnalyticsManager::Instance().TrackView("dagelijkse_test", "resultaat", "", "Test resultaat",
                                               "[index]");
    ShowElements();
}

void DailyTestEndView::Hide()
{
    View::Hide();
    _graph->Hide();
}

void DailyTestEndView::HandleMainMenuButtonClicked()
{
    ReportClick("MainMenuButton");
    LeaveTo(MAIN_MENU_VIEW);
}

void DailyTestEndView::HandleElementsShown()
{
    _graph->StartCurrentScoreAnimation();
    View::HandleElementsShown();
}

} // namespace zintari
