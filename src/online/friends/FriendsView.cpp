/*
 * Fetches the player's friends when the screen opens and shows them as rows, or a panel in their
 * place when there are none. Show subscribes first and then picks a route: ask for the Facebook
 * friends permission, fetch the Facebook friends before the friends, or fetch the friends alone.
 * An answer from FriendsManager arrives in HandleFriendsReceived, which rebuilds the rows in
 * _friendItems and brings the elements in. A removal runs from row button to confirmation to
 * request, and the row stays until FriendsManager reports that the friend is gone.
 */
#include "online/friends/FriendsView.h"

#include "device/analytics/AnalyticsManager.h"
#include "device/sharing/ShareManager.h"
#include "framework/Settings.h"
#include "framework/language/LanguageManager.h"
#include "framework/popups/ConfirmPopup.h"
#include "framework/views/ViewsManager.h"
#include "online/friends/FriendsManager.h"
#include "online/social/FacebookManager.h"

namespace zintari {

using namespace LanguageTextIDs;

namespace {

void GetFriends()
{
    ViewsManager::Instance().DisableInteractionWhileLoading();
    FriendsManager::Instance().GetFriends();
}

void TrackClick(const QString& page)
{
    AnalyticsManager::Instance().TrackClick("Vriendenbeheer", "", "", page);
}

} // namespace

void FriendsView::Init()
{
    View::Init();
    _content = Find("CenterPanel/ScrollContentPanel");
    _elements = ElementStages{{FindChild(_content, "HeaderText")},
                              FindAll({"TopBar/BackButton", "TopBar/AddFriendsButton"})};
    // Each panel is staged ahead of its own named children.
    for (QQuickItem* panel :
         FindChildren(_content, {"NoFriendsPanel", "InviteFacebookFriendsButton", "NotifyFriendsButton"}))
        _elements.Add({{panel}, NamedChildren(panel)});
}

void FriendsView::Show()
{
    View::Show();
    _elements.Reset();
    // Both handlers are in place before anything is requested, so that even an immediate answer is
    // heard.
    Subscribe(&FriendsManager::Instance(), &FriendsManager::OnFriendsReceived,
              &FriendsView::HandleFriendsReceived);
    Subscribe(&FriendsManager::Instance(), &FriendsManager::OnFriendRemoved,
              &FriendsView::HandleFriendRemoved);

    const FacebookManager& facebook = FacebookManager::Instance();
    // Only a session without the friends permission leads to the question. A player who is not
    // logged in gets the list without the Facebook parts and is not asked.
    if (facebook.isLoggedIn() && !facebook.HasPermission(FacebookManager::USER_FRIENDS_PERMISSION))
        ShowFacebookPermissionsPopup();
    else
        FetchFriends(facebook.isLoggedIn());
    AnalyticsManager::Instance().TrackView("Vriendenbeheer", "", "", "vrienden", "[index]");
}

void FriendsView::Hide()
{
    View::Hide();
    // The rows are built anew from the next answer, so none need to outlive the screen.
    _friendItems.Clear();
    ScrollToTop(Find("CenterPanel"));
}

void FriendsView::GoBack()
{
    ReportClick("BackButton");
    LeaveTo(MAIN_MENU_VIEW);
}

void FriendsView::HandleAddFriendsButtonClicked()
{
    ReportClick("AddFriendsButton");
    TrackClick("toevoegen_als_vriend");
    LeaveTo(ADD_FRIENDS_VIEW);
}

void FriendsView::HandleInviteFacebookFriendsButtonClicked()
{
    ReportClick("InviteFacebookFriendsButton");
    TrackClick("facebookvrienden_uitnodigen");
    FacebookManager::Instance().InviteFacebookFriends();
}

void FriendsView::HandleNotifyFriendsButtonClicked()
{
    ReportClick("NotifyFriendsButton");
    TrackClick("attenderen_op_app");
    ShareManager::Instance().handler->ShareText(
        "Delen via ...", LanguageText(NOTIFY_FRIENDS_MESSAGE, Settings::SHARE_APP_URL));
}

void FriendsView::HideElements(Action next)
{
    // A late answer must not bring the list back in.
    Unsubscribe();
    // The rows are not part of _elements, so each one is sent out here, next to the staged
    // elements.
    for (FriendItem* item : _friendItems)
        item->StartHideAnimation();
    View::HideElements(std::move(next));
}

// With Facebook this is a chain of two requests: the Facebook friends, whose ids FacebookManager
// keeps, and then the friends themselves. FacebookManager raises its event after a failure too, so
// the second request follows either way and a Facebook error does not cost the player the list.
void FriendsView::FetchFriends(bool withFacebook)
{
    for (QQuickItem* item :
         FindChildren(_content, {"InviteFacebookFriendsSeparator", "InviteFacebookFriendsButton"}))
        item->setVisible(withFacebook);
    if (!withFacebook) {
        GetFriends();
        return;
    }
    ViewsManager::Instance().DisableInteractionWhileLoading();
    // Must come before GetFacebookFriends, which may raise the event before it returns.
    Subscribe(&FacebookManager::Instance(), &FacebookManager::OnFacebookFriendsRetrieved,
              [] { GetFriends(); });
    FacebookManager::Instance().GetFacebookFriends();
}

void FriendsView::ShowFacebookPermissionsPopup()
{
    const ConfirmPopup* popup = ViewsManager::Instance().ShowConfirmPopup(
        ERROR_NO_FACEBOOK_FRIENDS_TITLE, ERROR_NO_FACEBOOK_FRIENDS_MESSAGE, NO, YES);
    // Refusing still gives a list, only without the Facebook button and its separator.
    Subscribe(popup, &ConfirmPopup::OnCancelled, [this] { FetchFriends(false); });
    Subscribe(popup, &ConfirmPopup::OnConfirmed, [this] {
        FacebookManager& facebook = FacebookManager::Instance();
        // The event says that the login is over, not that it succeeded. The view is therefore
        // asked for again, and the choice of route is left to the checks in Show. Subscribing
        // comes before the login call because the event may be raised during that call.
        SubscribeOnce(&facebook, &FacebookManager::OnLogInOrRequestPermissions,
                      [] { ViewsManager::Instance().ShowView(FRIENDS_VIEW); });
        facebook.LogInOrRequestPermissions(
            {FacebookManager::EMAIL_PERMISSION, FacebookManager::USER_FRIENDS_PERMISSION});
    });
}

void FriendsView::HandleFriendsReceived()
{
    // An answer replaces the rows; without this a second one would list each friend twice.
    _friendItems.Clear();
    for (const User& user : FriendsManager::Instance().friends()) {
        FriendItem* item = _friendItems.Add(ResourcePaths::FRIEND_ITEM, FindChild(_content, "ItemsPanel"));
        item->Show(user);
        Subscribe(item, &FriendItem::OnCompareStatisticsButtonClicked,
                  [this] { LeaveTo(FRIEND_STATISTICS_VIEW); });
        Subscribe(item, &FriendItem::OnRemoveFriendButtonClicked,
                  &FriendsView::HandleRemoveFriendButtonClicked);
    }
    ShowListOrMessage();

    ViewsManager::Instance().DisableInteraction();
    // Another answer can come while the elements of the previous one are still appearing. Its
    // pending timed calls are dropped before ShowElements starts again.
    CancelTimedCalls();
    ShowElements();
}

void FriendsView::HandleRemoveFriendButtonClicked(FriendItem* item)
{
    _friendToRemove = item->user();
    const ConfirmPopup* popup = ViewsManager::Instance().ShowConfirmPopup(
        REMOVE_FRIEND_POPUP_TITLE, REMOVE_FRIEND_POPUP_MESSAGE, NO, YES);
    // Only the confirmation has a handler, so declining changes nothing. Input is blocked from
    // here until HandleFriendRemoved enables it.
    Subscribe(popup, &ConfirmPopup::OnConfirmed, [this] {
        ViewsManager::Instance().DisableInteractionWhileLoading();
        FriendsManager::Instance().RemoveFriend(_friendToRemove);
    });
}

void FriendsView::HandleFriendRemoved()
{
    // Matched by user id, since the rows may have been rebuilt after the button was clicked. If no
    // row has that id nothing is removed, but the panels are still updated and input is still
    // given back.
    const auto removed = std::ranges::find(_friendItems, _friendToRemove.id,
                                           [](const FriendItem* item) { return item->user().id; });
    if (removed != _friendItems.end())
        _friendItems.Remove(*removed);
    ShowListOrMessage();
    ViewsManager::Instance().EnableInteraction();
}

void FriendsView::ShowListOrMessage()
{
    // The two panels exclude each other, so this has to run after each change to _friendItems.
    FindChild(_content, "ItemsPanel")->setVisible(!_friendItems.isEmpty());
    FindChild(_content, "NoFriendsPanel")->setVisible(_friendItems.isEmpty());
}

} // namespace zintari
