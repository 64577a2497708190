/*
 * Runs a search for players and shows either a message or the list of candidates in the same
 * place. A search locks input and goes out through FriendsManager, whose events bring the view
 * back to fill the list or confirm an added friend, and lift the lock. When a request fails no
 * event comes, and ErrorManager lifts the lock instead.
 */
#include "online/friends/AddFriendsView.h"

#include "framework/audio/AudioManager.h"
#include "framework/language/LanguageTextIDs.h"
#include "framework/views/ViewsManager.h"
#include "online/friends/FriendsManager.h"

namespace zintari {

using namespace LanguageTextIDs;

void AddFriendsView::Init()
{
    View::Init();
    const QQuickItem* content = Find("CenterPanel/ScrollContentPanel");
    _searchInputField = FindChild(content, "SearchInputField");
    _itemsPanel = FindChild(content, "ItemsPanel");
    _messagePanel = FindChild(content, "MessagePanel");
    _elements = ElementStages{{FindChild(content, "HeaderText"), _searchInputField, _messagePanel},
                              NamedChildren(_searchInputField) + NamedChildren(_messagePanel)
                                  << Find("TopBar/BackButton")};
}

void AddFriendsView::Show()
{
    View::Show();
    SetText(_searchInputField, {});
    ShowMessage(ADD_FRIENDS_INSTRUCTIONS);

    const FriendsManager* friends = &FriendsManager::Instance();
    Subscribe(friends, &FriendsManager::OnFriendCandidatesReceived,
              &AddFriendsView::HandleFriendCandidatesReceived);
    Subscribe(friends, &FriendsManager::OnFriendAdded, &AddFriendsView::HandleFriendAdded);
    ShowElements();
}

void AddFriendsView::Hide()
{
    View::Hide();
    _friendCandidateItems.Clear();
    ScrollToTop(Find("CenterPanel"));
}

void AddFriendsView::GoBack()
{
    PlaySound(AudioIDs::BUTTON_CLICK);
    LeaveTo(FRIENDS_VIEW);
    // The candidates are not part of _elements, so their hiding is started separately.
    for (FriendCandidateItem* item : _friendCandidateItems)
        item->StartHideAnimation();
}

void AddFriendsView::HandleSearchInputClosed()
{
    // A lock takes the keyboard from the field, which ends its editing too; that asks for no search.
    ViewsManager& views = ViewsManager::Instance();
    if (views.inputLocked())
        return;

    const QString searchString = TextOf(_searchInputField);
    if (searchString.isEmpty()) {
        ShowMessage(ADD_FRIENDS_INSTRUCTIONS);
        return;
    }
    // The lock has to come before the focus is cleared: clearing it ends the editing, which can
    // call this method again, and the check above then stops a second search.
    views.DisableInteractionWhileLoading();
    // Or the keyboard would come back over the results.
    _searchInputField->setFocus(false);
    _messagePanel->setVisible(false);
    FriendsManager::Instance().FindFriendCandidate(searchString);
}

void AddFriendsView::HandleSearchButtonClicked()
{
    PlaySound(AudioIDs::BUTTON_CLICK);
    HandleSearchInputClosed();
}

void AddFriendsView::HandleFriendCandidatesReceived()
{
    // The rows of the search before go first, or the new ones would be added below them.
    _friendCandidateItems.Clear();
    for (const User& user : FriendsManager::Instance().friendCandidates())
        _friendCandidateItems.Add(ResourcePaths::FRIEND_CANDIDATE_ITEM, _itemsPanel)->Show(user);
    if (_friendCandidateItems.isEmpty())
        ShowMessage(NO_FRIEND_CANDIDATES_MESSAGE);
    else
        _itemsPanel->setVisible(true);
    ScrollToTop(Find("CenterPanel"));
    ViewsManager::Instance().EnableInteraction();
}

void AddFriendsView::HandleFriendAdded()
{
    // ShowMessage hides the list but keeps its rows, which stay until the next results or until
    // the view hides.
    ShowMessage(FRIEND_ADDED_MESSAGE);
    SetText(_searchInputField, {});
    ViewsManager::Instance().EnableInteraction();
}

void AddFriendsView::ShowMessage(const QString& textId)
{
    SetProperty(_messagePanel, "textId", textId);
    _messagePanel->setVisible(true);
    _itemsPanel->setVisible(false);
    ScrollToTop(Find("CenterPanel"));
}

} // namespace zintari
