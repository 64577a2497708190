/*
 * Follows the policy and about screens through moments in between, while a sign-in is unanswered
 * or a view is still moving, and not only at their end.
 */
#include "framework/views/ViewsManager.h"
#include "support/ScriptedServerTest.h"

#include <QTest>

namespace zintari {

namespace {

using InformationScreens = ScriptedServerTest;

// The stored account signs in once the policy is accepted; the screen waits for it as it stands.
TEST_F(InformationScreens, AcceptingThePolicyWaitsForTheSignInWithoutASpinner)
{
    // Stored before the restart, so that the app starts up with an account it can sign in with.
    Prefs().SetInt("UserID", 7);
    Prefs().SetString("UserToken", "t");
    app.Restart();
    app.Settle();
    ASSERT_EQ(app.viewName(), "PrivacyPolicyView");
    app.Tap("CenterPanel/AcceptButton");
    // No answer has been given yet, so the request stays open during this time.
    app.Step(4);
    EXPECT_EQ(app.recording().requests.last().path, "api/user/login");
    EXPECT_FALSE(app.ShowsSpinner());
    EXPECT_TRUE(app.locked());
    EXPECT_EQ(app.viewName(), "PrivacyPolicyView");

    Answer(SIGNED_IN);
    // Waits in real time with events being handled, which app.Step is not relied on for, so that
    // the answer can arrive.
    QTest::qWait(200);
    app.Settle();
    EXPECT_EQ(app.viewName(), "MainMenuView");
}

TEST_F(InformationScreens, TheAboutPageLeavesItsTitleInPlace)
{
    const auto titleScale = [this] { return LocalScale(app.Find("TopBar/HeaderText")).x(); };
    app.Show("AboutView");
    // Goes frame by frame, as a title that grows and shrinks back would look right at the end.
    for (int frame = 0; frame < 40; ++frame) {
        app.Step(Harness::FRAME);
        ASSERT_EQ(titleScale(), 1) << "frame " << frame;
    }
    app.Settle();
    app.Tap("TopBar/BackButton");
    app.StepUntil([this] { return app.viewName() == "SettingsView"; });
    // The about page is now the last view, no longer the current one, so its title is looked up
    // there.
    EXPECT_EQ(LocalScale(FindChild(ViewsManager::Instance().lastView(), "TopBar/HeaderText")).x(), 1);
}

} // namespace

} // namespace zintari
