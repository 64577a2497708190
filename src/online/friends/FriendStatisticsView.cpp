/*
 * Compares the high scores of the player and one friend, game by game. Show fills in both profiles
 * from UserManager and FriendsManager, locks input and asks StatisticsManager for the scores. The
 * answer adds a row per game to _elements, and only then are the elements shown, so profiles and
 * rows appear together. The friend must have been set in FriendsManager beforehand, or his profile
 * is that of an empty User.
 */
#include "online/friends/FriendStatisticsView.h"

#include "framework/language/LanguageManager.h"
#include "framework/views/ViewsManager.h"
#include "gameflow/catalogue/GameBadge.h"
#include "online/account/UserManager.h"
#include "online/friends/FriendsManager.h"
#include "online/social/AvatarImage.h"
#include "online/statistics/StatisticsManager.h"

namespace zintari {

namespace {

// The name is passed apart from the user, because the player's own profile shows the word for
// "you" instead of his username.
void ShowProfile(const QQuickItem* profile, const User& user, const QString& name)
{
    SetText(FindChild(profile, "NameText"),
            UserManager::GetCappedUsername(name, UserManager::MAX_NAME_LENGTH_SHORT));
    FindChild<AvatarImage>(profile, "Avatar")->ShowUser(user);
}

} // namespace

void FriendStatisticsView::Init()
{
    View::Init();
    _playerProfile = Find("CenterPanel/ScrollContentPanel/UsersPanel/PlayerProfilePanel");
    _friendProfile = Find("CenterPanel/ScrollContentPanel/UsersPanel/FriendProfilePanel");
}

void FriendStatisticsView::Show()
{
    View::Show();
    const User other = FriendsManager::Instance().comparisonFriend().value_or(User{});
    ShowProfile(_playerProfile, UserManager::Instance().currentUser().value_or(User{}),
                LanguageText(LanguageTextIDs::YOU));
    ShowProfile(_friendProfile, other, other.username.value_or(QString()));

    // Built anew at each showing, because AddRow extends the stages with rows that Hide destroys.
    _elements = ElementStages{NamedChildren(_playerProfile) + NamedChildren(_friendProfile)
                                  << Find("TopBar/HeaderText"),
                              {Find("TopBar/BackButton")}};
    _elements.Reset();

    // The screen stays empty until the answer; no spinner is laid over it.
    ViewsManager::Instance().DisableInteractionWhileWaiting();
    StatisticsManager& statistics = StatisticsManager::Instance();
    // Subscribed before the request goes out, so that the answer finds its handler, and for one
    // answer only, as a second would add all the rows again.
    SubscribeOnce(&statistics, &StatisticsManager::OnFriendStatisticsComparisonReceived,
                  &FriendStatisticsView::HandleFriendStatisticsComparisonReceived);
    statistics.GetFriendStatisticsComparison();
}

void FriendStatisticsView::Hide()
{
    View::Hide();
    _comparisonItems.Clear();
    for (const QQuickItem* profile : {_playerProfile, _friendProfile})
        FindChild<AvatarImage>(profile, "Avatar")->Clear();
    ScrollToTop(Find("CenterPanel"));
}

void FriendStatisticsView::GoBack()
{
    ReportClick("BackButton");
    LeaveTo(FRIENDS_VIEW);
}

void FriendStatisticsView::HandleFriendStatisticsComparisonReceived()
{
    const StatisticsManager& statistics = StatisticsManager::Instance();
    // The rows follow the order of the catalogue, not of the scores. A game missing from a
    // player's high scores yields a default record, so it still gets its row.
    for (const Game* game : GamesManager::Instance().allGames()) {
        AddRow(*game, statistics.highscoresPlayer().value(game->gametype()).score,
               statistics.highscoresFriend().value(game->gametype()).score);
    }
    ViewsManager::Instance().DisableInteraction();
    ShowElements();
}

void FriendStatisticsView::AddRow(const Game& game, int playerScore, int friendScore)
{
    QQuickItem* row = _comparisonItems.Add(ResourcePaths::FRIEND_STATISTIC_COMPARISON_ITEM,
                                           Find("CenterPanel/ScrollContentPanel/ItemsPanel"));
    ShowGameOn(row, game);
    SetText(FindChild(row, "GameNameText"), game.title());
    SetText(FindChild(row, "PlayerScoreText"), QString::number(playerScore));
    SetText(FindChild(row, "FriendScoreText"), QString::number(friendScore));
    // The higher score gets the star: 120 against 90 shows StarPlayer alone, while 90 against 90
    // shows neither.
    FindChild(row, "StarPlayer")->setVisible(playerScore > friendScore);
    FindChild(row, "StarFriend")->setVisible(friendScore > playerScore);
    _elements.Add({{row}, NamedChildren(row)});
}

} // namespace zintari
