/*
 * Tests signing in with Facebook and Apple, and what a Facebook session adds to the friend
 * requests. The fake services stand in for the real ones: a test sets the token or answer that the
 * service will give, and for Facebook also chooses when each open question is answered. Server
 * replies are scripted, and the recorded requests show exactly what the app sent.
 */
#include "online/account/UserManager.h"
#include "online/friends/FriendsManager.h"
#include "online/social/FacebookManager.h"
#include "support/ScriptedServerTest.h"
#include "support/harness/FakeSignIn.h"

namespace zintari {

namespace {

using SocialSignIn = ScriptedServerTest;

TEST_F(SocialSignIn, TheDesktopSaysThatItHasNoFacebookAndOffersNoApple)
{
    Open("LoginOptionsView");
    TapAndSettle("CenterPanel/FacebookButton");
    EXPECT_EQ(app.recording().notices.size(), 1);
    EXPECT_TRUE(app.recording().requests.isEmpty());
    EXPECT_FALSE(app.Shows("CenterPanel/AppleButton"));

    // The login options do not show the Apple button here, so its layout is created directly to
    // reach the message.
    const QQuickItem* panel = Engine::Current().Instantiate("SignInWithAppleLayout", app.top());
    app.Tap(FindChild(panel, "BottomPanel/AppleButton"));
    EXPECT_EQ(TextOf(FindChild(panel, "ResultText")), "Sign in with Apple not available on this device");
}

TEST_F(SocialSignIn, FacebookNeedsTheEmailPermission)
{
    FakeFacebook& facebook = FakeFacebook::Install();
    Open("LoginOptionsView");
    const auto logInWith = [&](const QString& permission) {
        app.Tap("CenterPanel/FacebookButton");
        // Set after the tap, as the outcome of the login that Reply then completes.
        facebook.token = {"fb", {permission}};
        facebook.Reply();
        app.Settle();
    };
    logInWith("user_friends");
    EXPECT_EQ(app.Text("HeaderPanel/HeaderText"), "Permissie vereist");
    BackAndSettle();

    Answer(R"({"success":true,"loginType":2,"user":{"id":7,"facebookId":"55"},"token":"t"})");
    logInWith("email");
    EXPECT_EQ(app.recording().requests.last().json, R"({"accessToken":"fb","version":140})");
    EXPECT_EQ(app.viewName(), "MainMenuView");

    // The picture of an earlier showing is dropped.
    Open("ProfileView");
    // The second opening leaves the picture request of the first one open, so the loop below
    // answers the old request first and the current one after it.
    Open("ProfileView");
    EXPECT_EQ(facebook.calls.last(), "/55/picture?type=square&height=130&width=130");
    for (const bool placeholderStays : {true, false}) {
        facebook.Reply({.picture = app.Screenshot()});
        EXPECT_EQ(app.Shows("CenterPanel/ProfilePicturePanel/Avatar/Image"), placeholderStays);
    }
}

TEST_F(SocialSignIn, ANewAppleAccountIsAskedForTheOptionalInfo)
{
    FakeAppleSignIn& apple = FakeAppleSignIn::Install();
    Open("LoginOptionsView");
    apple.answer = {.error = "cancelled"};
    TapAndSettle("CenterPanel/AppleButton");
    apple.answer = {.userId = "u", .idToken = "i"};
    Answer(SIGNED_IN);
    TapAndSettle("CenterPanel/AppleButton");
    // The first request recorded is that of the second tap, so the cancelled attempt sent nothing
    // to the server.
    EXPECT_EQ(app.recording().requests.first().json,
              R"({"userInfo":{"userId":"u","idToken":"i","userDetectionStatus":0},"version":140})");
    EXPECT_EQ(app.viewName(), "OptionalInfoView");
}

TEST_F(SocialSignIn, AResumeInitialisesFacebookOnceAndRetriesAFailedRefresh)
{
    FakeFacebook& facebook = FakeFacebook::Install();
    facebook.initialized = false;
    facebook.token = {"fb"};
    app.Suspend(1);
    // Resumes while the initialisation is still unanswered, which must not start another.
    app.Suspend(1);
    facebook.initialized = true;
    facebook.Reply();
    facebook.Reply({.error = "offline"});
    EXPECT_FALSE(FacebookManager::Instance().isLoggedIn());
    app.Suspend(1);
    facebook.Reply();
    EXPECT_TRUE(FacebookManager::Instance().isLoggedIn());
    // The first reply ends Init and sets off ActivateApp and Refresh. That refresh fails, so the
    // next resume runs both again.
    EXPECT_EQ(facebook.calls.join(' '), "Init ActivateApp Refresh ActivateApp Refresh");
}

TEST_F(SocialSignIn, FacebookFriendsAreSentUntilTheLogout)
{
    FakeFacebook& facebook = FakeFacebook::Install();
    FacebookManager::Instance().GetFacebookFriends();
    // 9000000000 does not fit in 32 bits and must arrive whole; "x" is not a number and is left
    // out.
    facebook.Reply(
        {.result = {{"data", QVariantList{QVariantMap{{"id", "9000000000"}}, QVariantMap{{"id", "x"}}}}}});
    FriendsManager::Instance().GetFriends();
    EXPECT_EQ(app.recording().requests.last().json, R"({"facebookIds":[9000000000],"version":140})");
    UserManager::Instance().Logout();
    FriendsManager::Instance().GetFriends();
    // The logout forgets the ids, so the field is missing altogether instead of being sent empty.
    EXPECT_EQ(app.recording().requests.last().json, R"({"version":140})");
}

TEST_F(SocialSignIn, AFriendOnBothSidesIsListedOnceEvenBesideANamesake)
{
    Answer(R"({"success":true,"friends":[{"id":7,"username":"Bert"},{"id":3,"username":"anna"},)"
           R"({"id":4,"username":"anna"},{"id":3,"username":"anna","isFacebookFriend":true}]})");
    FriendsManager::Instance().GetFriends();
    app.Settle();
    // Accounts are merged by id, and id 3 keeps the Facebook mark of its second entry. The order
    // ignores case, which puts "anna" before "Bert", and the two namesakes follow by id.
    EXPECT_THAT(FriendsManager::Instance().friends(),
                testing::ElementsAre(User{.id = 3, .username = "anna", .isFacebookFriend = true},
                                     User{.id = 4, .username = "anna"}, User{.id = 7, .username = "Bert"}));
}

} // namespace

} // namespace zintari
