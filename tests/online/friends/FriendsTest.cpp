/*
 * Tests the friend screens at two levels. Friends works with registered players whose scores and
 * friendships carry over from one sign-in to the next, while ScriptedFriends feeds fixed replies
 * to a single signed-in player. Where Facebook matters, a FakeFacebook holds each question until
 * the test calls Reply, which lets answers come late or after a change of player. The last two
 * tests make sure that nothing of one player's Facebook session passes to the next.
 */
#include "framework/Settings.h"
#include "online/account/UserManager.h"
#include "online/friends/FriendsManager.h"
#include "online/social/FacebookManager.h"
#include "support/OnlineTest.h"
#include "support/ScriptedServerTest.h"
#include "support/harness/FakeSignIn.h"

namespace zintari {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Completes a path inside the scrolling panel that the friend screens share:
// "ItemsPanel/FriendItem" becomes "CenterPanel/ScrollContentPanel/ItemsPanel/FriendItem".
QString InList(const QString& path)
{
    return "CenterPanel/ScrollContentPanel/" + path;
}

class Friends : public OnlineTest
{
protected:
    // Typing adds to what the field already holds, so a search for "x" after "anne" looks for
    // "annex".
    void Search(const QString& text)
    {
        app.Tap(InList("SearchInputField"));
        app.Type(text);
        app.Key(Qt::Key_Return);
        app.Settle();
    }

    // The step gives the row time to unfold, after which the buttons inside it can be tapped.
    void OpenRow(const QString& row)
    {
        app.Tap(InList("ItemsPanel/" + row));
        app.Step(0.7);
    }

    /// From the main menu to the list with that friend in it.
    void AddFriend(const QString& search)
    {
        TapAndSettle("CenterPanel/FriendsManagementButton");
        TapAndSettle("TopBar/AddFriendsButton");
        Search(search);
        app.Step(0.5);
        const QString row = InList("ItemsPanel/FriendCandidateItem");
        // Measures relative to the row, so that a row that moves or grows as a whole does not
        // count as a change. The items are looked up again on each call.
        const auto placeInRow = [&](const QString& path) {
            const QQuickItem* item = app.Find(row + '/' + path);
            return item->mapRectToItem(app.Find(row), item->boundingRect());
        };
        // Has to be taken before the row opens, as it is the place that the open row is compared
        // with.
        const QRectF closed = placeInRow("ProfilePanel/Avatar");
        OpenRow("FriendCandidateItem");
        // The picture stays as it was, and the button keeps clear of it.
        EXPECT_EQ(placeInRow("ProfilePanel/Avatar"), closed);
        EXPECT_FALSE(placeInRow("AddAsFriendButton").intersects(closed));
        TapAndSettle(row + "/AddAsFriendButton");
        EXPECT_EQ(app.Text(InList("MessagePanel/Text")), "De speler is toegevoegd aan je vriendenlijst.");
        EXPECT_EQ(app.Text(InList("SearchInputField")), "");
        TapAndSettle("TopBar/BackButton");
    }

    // Ends on the friends list, not on the statistics, and callers go on from there. The rows are
    // therefore read before the tap that leaves the screen.
    QStringList MemoryRanking()
    {
        app.SelectGame("Memory");
        Open("GameStatisticsView");
        QStringList ranking = Rows("CenterPanel/HighscoresFriendsItem/ItemsPanel");
        TapAndSettle("CenterPanel/HighscoresFriendsItem/HeaderText/FriendsManagementButton");
        return ranking;
    }

    // Needs the friend's row to be open, since the delete button lies inside it.
    void AnswerRemoval(const QString& button)
    {
        TapAndSettle(InList("ItemsPanel/FriendItem/DeleteFriendButton"));
        TapAndSettle("ButtonsPanel/" + button);
    }
};

TEST_F(Friends, TwoPlayersFindAddCompareWithAndRemoveEachOther)
{
    SubmitScore("Memory", 900);
    // Registering also signs Bert in, so the two scores below are his, while the 900 above is
    // Anna's.
    Register("Bert");
    SubmitScore("Memory", 400);
    SubmitScore("Tile", 300);
    AddFriend("ann");
    EXPECT_THAT(MemoryRanking(), ElementsAre("1. Anna 900", "2. Bert 400"));
    SignIn("Anna");
    // Together with "ann" above, this shows that a search matches any part of a name and ignores
    // case.
    AddFriend("ERT");
    EXPECT_THAT(MemoryRanking(), ElementsAre("1. Anna 900", "2. Bert 400"));

    OpenRow("FriendItem");
    TapAndSettle(InList("ItemsPanel/FriendItem/StatisticsButton"));
    EXPECT_THAT(Rows(InList("UsersPanel")), ElementsAre("Jij", "Bert"));
    const QStringList games = Rows(InList("ItemsPanel"));
    ASSERT_EQ(games.size(), 14);
    // Each row holds the game, the player's own best and the friend's best.
    EXPECT_THAT(games.first(3),
                ElementsAre("Boodschappenspel 0 0", "Zoekplaatje 900 400", "Tegelspel 0 300"));
    // The star goes to the higher score: none at 0 against 0, the player's at 900 against 400, the
    // friend's at 0 against 300.
    for (int row = 0; row < 3; ++row) {
        const QString path = InList("ItemsPanel/FriendStatisticComparisonItem[%1]/").arg(row);
        EXPECT_EQ(app.Shows(path + "StarPlayer"), row == 1);
        EXPECT_EQ(app.Shows(path + "StarFriend"), row == 2);
    }

    // Removal works on one side only: after Anna has removed Bert, he still finds her in his list
    // in the second round and removes her himself.
    for (const auto& [name, alone] : {std::pair{"Anna", "1. Anna 900"}, {"Bert", "1. Bert 400"}}) {
        SignIn(name);
        TapAndSettle("CenterPanel/FriendsManagementButton");
        OpenRow("FriendItem");
        // Cancelling must leave the row in place and open, or the confirmed removal after it would
        // have nothing to tap.
        AnswerRemoval("CancelButton");
        AnswerRemoval("ConfirmButton");
        EXPECT_THAT(Rows(InList("ItemsPanel")), IsEmpty());
        EXPECT_TRUE(app.Shows(InList("NoFriendsPanel/Text")));
        EXPECT_THAT(MemoryRanking(), ElementsAre(alone));
    }
}

TEST_F(Friends, EachSearchIsSentOnceAndReplacesTheLast)
{
    Register("Annelies");
    Register("Bert");
    Open("AddFriendsView");
    // Drops the requests made by registering and opening the screen, so that the counts below are
    // those of the searches.
    app.recording().requests.clear();
    Search("");
    Search("ann");
    EXPECT_THAT(Rows(InList("ItemsPanel")), ElementsAre("Anna", "Annelies"));
    app.Tap(InList("SearchInputField"));
    // The field now holds "anne", which Annelies matches and Anna no longer does.
    app.Type("e");
    TapAndSettle(InList("SearchInputField/SearchButton"));
    EXPECT_THAT(Rows(InList("ItemsPanel")), ElementsAre("Annelies"));
    Search("x");
    EXPECT_TRUE(app.Text(InList("MessagePanel/Text")).startsWith("Er zijn geen"));
    // The three are "ann", "anne" and "annex"; the empty search sent nothing.
    EXPECT_EQ(app.recording().requests.size(), 3);

    // Puts the focus back in the field, so that leaving the screen also ends the typing. The one
    // request that follows is for the list returned to.
    app.Tap(InList("SearchInputField"));
    TapAndSettle("TopBar/BackButton");
    EXPECT_EQ(app.recording().requests.size(), 4) << "leaving the screen is no search";
}

TEST_F(Friends, TheInvitationIsSharedWithTheLinkInIt)
{
    Open("FriendsView");
    EXPECT_FALSE(app.Shows(InList("InviteFacebookFriendsButton")));
    app.Tap(InList("NotifyFriendsButton"));
    const StandInJavaBridge::Call call = app.recording().pluginCalls.last();
    EXPECT_EQ(call.method, "shareText");
    EXPECT_EQ(call.arguments.value(0).toString(), "Delen via ...");
    EXPECT_TRUE(call.arguments.value(1).toString().endsWith(Settings::SHARE_APP_URL));
    // The share is also recorded as an event, which must carry the very text that was handed to
    // the share dialog.
    const QJsonValue told = app.recording().events.last();
    EXPECT_EQ(told["kind"], "share");
    EXPECT_EQ(told["text"], call.arguments.value(1).toString());
}

class ScriptedFriends : public ScriptedServerTest
{
protected:
    static constexpr const char* ONE_FRIEND = R"({"success":true,"friends":[{"id":2,"username":"Bert"}]})";

    // Signs in before the body of each test, so that the replies given there go to the friend
    // requests.
    ScriptedFriends() { SignIn(); }
};

TEST_F(ScriptedFriends, EachAccountIsListedOnceAndItsNameAsItStands)
{
    // Id 3 comes twice, the second time as a Facebook friend, and must give one row. Id 4 has the
    // same name but is another account, and id 5 has no name at all. Sorted by name that makes
    // four rows, the nameless one first.
    Answer(R"({"success":true,"friends":[{"id":3,"username":"Els"},{"id":4,"username":"Els"},{"id":5},
        {"id":3,"username":"Els","isFacebookFriend":true},{"id":6,"username":"z<b>oe</b>"}]})");
    Open("FriendsView");
    EXPECT_THAT(Rows(InList("ItemsPanel")), ElementsAre("", "Els", "Els", "z<b>oe</b>"));
    // The text alone would read the same in any format; only plain text keeps the tags from being
    // taken as markup on the screen.
    EXPECT_EQ(Property(app.Find(InList("ItemsPanel/FriendItem[3]/NameText")), "textFormat").toInt(),
              Qt::PlainText);

    const QString facebookFriend = InList("ItemsPanel/FriendItem[1]");
    for (int tap = 0; tap < 2; ++tap) {
        app.Tap(facebookFriend);
        app.Step(0.4);
    }
    TapAndSettle(facebookFriend + "/DeleteFriendButton");
    // A Facebook friend is not offered for removal, whereas the delete button of an ordinary
    // friend asks for confirmation.
    EXPECT_EQ(app.popupName(), "");
    app.Tap(facebookFriend + "/NameText");
    app.Step(0.6);
    EXPECT_EQ(app.Find(facebookFriend)->height(), 202);
}

TEST_F(ScriptedFriends, AnErrorThatLeadsNowhereLeavesABackButton)
{
    for (const char* view : {"FriendsView", "FriendStatisticsView", "GameStatisticsView", "GameStartView"}) {
        Answer(REFUSED);
        Open(view);
        // The first step back closes the alert and does not leave the screen, so the back button
        // must work afterwards or the player would be stuck there.
        BackAndSettle();
        EXPECT_EQ(app.viewName(), view);
        EXPECT_TRUE(app.TakesTaps("TopBar/BackButton")) << view;
    }
}

TEST_F(ScriptedFriends, AComparisonWaitsWithoutASpinnerAndTimesOutIfNoAnswerComes)
{
    // No reply is supplied, so the request hangs. At 7.6 seconds the screen is still locked, and
    // settling carries it past the time-out.
    app.Show("FriendStatisticsView");
    app.Step(7.6);
    EXPECT_FALSE(app.ShowsSpinner());
    EXPECT_TRUE(app.locked());
    app.Settle();
    EXPECT_EQ(app.popupName(), "AlertPopup");
    BackAndSettle();
    EXPECT_EQ(app.viewName(), "MainMenuView");
}

TEST_F(ScriptedFriends, ALateFacebookAnswerDoesNotDoubleTheList)
{
    FakeFacebook& facebook = FakeFacebook::Install();
    facebook.token = {"token", {"user_friends"}};
    // This opening leaves its question to Facebook unanswered, and the second showing adds
    // another; the loop then answers both.
    Open("FriendsView");
    BackAndSettle();
    app.Show("FriendsView");
    for (int answer = 0; answer < 2; ++answer) {
        Answer(ONE_FRIEND);
        facebook.Reply();
        app.Settle();
    }
    EXPECT_THAT(Rows(InList("ItemsPanel")), ElementsAre("Bert"));
    app.Tap(InList("InviteFacebookFriendsButton"));
    EXPECT_EQ(facebook.calls.last(), "AppRequest");
}

TEST_F(ScriptedFriends, TheFacebookPermissionIsAskedForUntilThePlayerSaysNo)
{
    FakeFacebook& facebook = FakeFacebook::Install();
    facebook.token = {"token", {"email"}};
    Open("FriendsView");
    TapAndSettle("ButtonsPanel/ConfirmButton");
    // The token still holds only "email" after this reply, so the app asks a second time. That
    // question is declined, which is why a single LogIn is recorded.
    facebook.Reply();
    app.Settle();
    Answer(ONE_FRIEND);
    TapAndSettle("ButtonsPanel/CancelButton");
    EXPECT_THAT(facebook.calls, ElementsAre("LogIn email user_friends"));
    EXPECT_THAT(Rows(InList("ItemsPanel")), ElementsAre("Bert"));
    EXPECT_FALSE(app.Shows(InList("InviteFacebookFriendsButton")));
}

TEST_F(ScriptedFriends, ALatePictureIsNotShownForTheNextFriend)
{
    FakeFacebook& facebook = FakeFacebook::Install();
    // Each round leaves a picture request open, first for friend 11 and then for 22.
    for (const char* id : {"11", "22"}) {
        FriendsManager::Instance().setComparisonFriend({.facebookId = id});
        Answer(R"({"success":true})");
        Open("FriendStatisticsView");
    }
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString placeholder = InList("UsersPanel/FriendProfilePanel/Avatar/Image");
    // Replies go to the oldest question first, so this picture is friend 11's and must not replace
    // the placeholder on friend 22's screen.
    facebook.Reply({.picture = picture});
    EXPECT_TRUE(app.Shows(placeholder));
    facebook.Reply({.picture = picture});
    EXPECT_FALSE(app.Shows(placeholder));
}

// Anna is signed in to Facebook on this device when the server stops taking her token, and Bert signs
// in in her place. As after a sign-out, her Facebook session is not his: his friend lists must not be
// filled from her Facebook friends, nor his invitations sent in her name. A session that he opens
// himself, to sign in with Facebook, is his.
TEST_F(ScriptedFriends, ThePlayerWhoSignsInAfterARefusedTokenDoesNotGetTheFormerPlayersFacebook)
{
    for (const bool withFacebook : {false, true}) {
        SCOPED_TRACE(withFacebook ? "Bert signs in with Facebook" : "Bert signs in with his e-mail address");
        FakeFacebook& facebook = FakeFacebook::Install();
        facebook.token = {"anna-op-facebook", {"user_friends"}};
        Answer(R"({"error":{"title":"Niet ingelogd","message":"Je bent niet meer ingelogd.","onError":1}})");
        FriendsManager::Instance().GetFriends();
        app.Settle();
        ASSERT_EQ(app.popupName(), "AlertPopup");
        TapAndSettle("ButtonsPanel/CloseButton");
        ASSERT_EQ(app.viewName(), "LoginOptionsView");

        Answer(R"({"success":true,"loginType":1,"user":{"id":8},"token":"u"})");
        if (withFacebook) {
            app.Tap("CenterPanel/FacebookButton");
            // Set between the tap and the reply, so that the session the login yields is Bert's
            // and not the one Anna left.
            facebook.token = {"bert-op-facebook", {"email"}};
            facebook.Reply();
        } else {
            UserManager::Instance().Login({.email = "bert@example.org", .password = "geheim123"}, false);
        }
        app.Settle();
        ASSERT_EQ(app.viewName(), "MainMenuView");
        EXPECT_EQ(FacebookManager::Instance().isLoggedIn(), withFacebook);
        // Puts the first player back for the next round.
        SignIn();
    }
}

// Anna's Facebook friends were fetched for her when the server stopped taking her token. Bert signs in
// in her place with a Facebook session of his own, without leave to list his friends: his friend list
// and his standings among friends must not be drawn from hers.
TEST_F(ScriptedFriends, ThePlayerWhoSignsInWithFacebookAfterARefusedTokenDoesNotGetTheFormerPlayersFriends)
{
    FakeFacebook& facebook = FakeFacebook::Install();
    facebook.token = {"anna-op-facebook", {"email", "user_friends"}};
    // Show is used instead of Open because the list first waits for Facebook, whose reply comes
    // only below.
    app.Show("FriendsView");
    app.Step(0.5);
    facebook.Reply({.result = {{"data", QVariantList{QVariantMap{{"id", "1111"}}}}}});
    Answer(ONE_FRIEND);
    app.Settle();
    // Without this the last check could pass merely because no friends had ever been fetched.
    ASSERT_EQ(FacebookManager::Instance().friendIds(), QList<qint64>{1111});

    Answer(R"({"error":{"title":"Niet ingelogd","message":"Je bent niet meer ingelogd.","onError":1}})");
    FriendsManager::Instance().GetFriends();
    app.Settle();
    TapAndSettle("ButtonsPanel/CloseButton");
    ASSERT_EQ(app.viewName(), "LoginOptionsView");
    Answer(R"({"success":true,"loginType":1,"user":{"id":8},"token":"u"})");
    app.Tap("CenterPanel/FacebookButton");
    // This session lacks "user_friends", so no list may be fetched for Bert, and whatever is found
    // at the end would be Anna's.
    facebook.token = {"bert-op-facebook", {"email"}};
    facebook.Reply();
    app.Settle();
    ASSERT_EQ(app.viewName(), "MainMenuView");
    // No value means that nothing was fetched, which differs from an empty list of friends.
    EXPECT_EQ(FacebookManager::Instance().friendIds(), std::nullopt) << "Anna's Facebook friends are Bert's";
}

} // namespace

} // namespace zintari
