/*
 * Shows one page of statistics per game and fetches it each time it is opened or turned to. Show
 * and TurnPage both select a page, empty it and request its numbers; HandleGameStatisticsReceived
 * then fills it and brings it in. _currentGameIndex decides the title, the request and the game
 * that GamesManager remembers as selected. When the Facebook friends can be read, they are fetched
 * once per opening, before the first request.
 */
#include "online/statistics/GameStatisticsView.h"

#include "device/analytics/AnalyticsManager.h"
#include "framework/Settings.h"
#include "framework/views/ViewsManager.h"
#include "gameflow/graph/Graph.h"
#include "online/social/FacebookManager.h"
#include "online/statistics/HighscoresFriendsItem.h"
#include "online/statistics/StatisticsManager.h"

namespace zintari {

void GameStatisticsView::Init()
{
    View::Init();
    _graph = Find<Graph>("CenterPanel/GraphPanel/Graph");
    _highscoresFriendsItem = Find<HighscoresFriendsItem>("CenterPanel/HighscoresFriendsItem");
    _headerText = Find("TopBar/HeaderText");
    _friendsPercentage = Find("CenterPanel/PercentagesPanel/StatisticsPercentageItemFriends");
    _agePercentage = Find("CenterPanel/PercentagesPanel/StatisticsPercentageItemAge");

    // The back button is outside ButtonPanel but has to stay during a page turn like the buttons
    // in it.
    _controls = NamedChildren(Find("ButtonPanel")) << Find("TopBar/BackButton");
    _page = {_headerText, Find("CenterPanel/GraphPanel"), _friendsPercentage, _agePercentage,
             _highscoresFriendsItem};
    _elements = ElementStages{_controls + _page};

    // The daily test is appended, so it is the last page: with 10 games it has index 10 and
    // pageCount is 11.
    _gameList = GamesManager::Instance().allGames() << &GamesManager::Instance().dailyTestAsGame();
}

void GameStatisticsView::Show()
{
    View::Show();
    // indexOf gives -1 for a game that is not in the list, which the max turns into the first
    // page.
    const qsizetype index = _gameList.indexOf(GamesManager::Instance().selectedStatisticsGame());
    SelectPage(std::max(0, static_cast<int>(index)));
    // After SelectPage, because it writes the title of the current game.
    ClearPage();
    _elements.Reset();

    Subscribe(&StatisticsManager::Instance(), &StatisticsManager::OnGameStatisticsReceived,
              &GameStatisticsView::HandleGameStatisticsReceived);
    FacebookManager& facebook = FacebookManager::Instance();
    if (!facebook.isLoggedIn() || !facebook.HasPermission(FacebookManager::USER_FRIENDS_PERMISSION)) {
        GetGameStatistics();
        return;
    }
    ViewsManager::Instance().DisableInteractionWhileLoading();
    // Subscribed before the fetch, since the event may be raised during the call, and only once,
    // so that a later fetch of friends does not request the statistics again. The event also
    // follows a failure, so the page loads in either case.
    SubscribeOnce(&facebook, &FacebookManager::OnFacebookFriendsRetrieved,
                  &GameStatisticsView::GetGameStatistics);
    facebook.GetFacebookFriends();
}

void GameStatisticsView::Hide()
{
    View::Hide();
    ClearPage();
}

void GameStatisticsView::GoBack()
{
    ReportClick("BackButton");
    LeaveTo(ViewsManager::Instance().GetBackViewForView(GAME_STATISTICS_VIEW));
}

void GameStatisticsView::HandlePrevButtonClicked()
{
    ReportClick("PrevButton");
    TurnPage(-1);
}

void GameStatisticsView::HandleNextButtonClicked()
{
    ReportClick("NextButton");
    TurnPage(+1);
}

void GameStatisticsView::HandleFriendsManagementButtonClicked()
{
    ReportClick("FriendsManagementButton");
    AnalyticsManager::Instance().TrackClick("Statistieken", "", "", "Topscores_vrienden");
    LeaveTo(FRIENDS_VIEW);
}

void GameStatisticsView::SelectPage(int index)
{
    // The index has to be set first: currentGame reads it in the next line.
    _currentGameIndex = index;
    GamesManager::Instance().setSelectedStatisticsGame(&currentGame());
    emit pageChanged();
}

void GameStatisticsView::TurnPage(int step)
{
    // Turning past either end stays on the same page: from index 0 a step of -1 is clamped back to
    // 0. That page is then hidden and fetched again like any other.
    SelectPage(std::clamp(_currentGameIndex + step, 0, pageCount() - 1));
    ViewsManager::Instance().DisableInteractionWhileLoading();
    // Only the page is staged here, so the controls stay in view. The old content is cleared after
    // it has gone out, and the header, which went with it, returns at once with the new title
    // while the numbers are loading.
    ElementStages{_page}.Hide(this, [this] {
        ClearPage();
        ShowElement(_headerText);
        GetGameStatistics();
    });
}

void GameStatisticsView::ClearPage()
{
    SetText(_headerText, currentGame().title());
    _highscoresFriendsItem->Hide();
    _graph->Hide();
    // Or its scroll bar would stand beside an empty page.
    Find("CenterPanel")->setVisible(false);
}

void GameStatisticsView::GetGameStatistics()
{
    ViewsManager::Instance().DisableInteractionWhileLoading();
    StatisticsManager::Instance().GetGameStatistics(currentGame().gametype());
}

void GameStatisticsView::HandleGameStatisticsReceived()
{
    const StatisticsManager& statistics = StatisticsManager::Instance();
    // ClearPage made the panel invisible. It is shown and scrolled back before it is filled, so a
    // new page does not open at the old page's scroll position.
    Find("CenterPanel")->setVisible(true);
    ScrollToTop(Find("CenterPanel"));
    _highscoresFriendsItem->FillWithHighscores();
    _graph->FillForScores(statistics.recentScores(), statistics.highscore());
    SetProperty(_friendsPercentage, "percentage", statistics.friendsPercentage());
    SetProperty(_agePercentage, "percentage", statistics.agePercentage());

    // Not `ShowElements`: after a turn of the page the controls are there already, and must not blink.
    ViewsManager::Instance().DisableInteraction();
    for (QQuickItem* element : _controls + _page)
        ShowElement(element);
    // Since ShowElements is bypassed, the step that follows the animation has to be scheduled by
    // hand.
    After(Settings::elementsAnimationDuration(), &GameStatisticsView::HandleElementsShown);
    AnalyticsManager::Instance().TrackView("Statistieken", "", "", currentGame().title(), "[index]");
}

} // namespace zintari
