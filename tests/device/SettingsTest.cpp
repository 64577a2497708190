/*
 * Drives the settings, about and rate-app screens by taps and checks what they show, store and
 * open. The signed-in test runs on OnlineTest, the guest and rating tests on AppTest, and sounds,
 * opened links and tracked clicks are read back from the app's recording. The rating tests set the
 * count of completed games by hand and then open the main menu, where the prompt appears.
 */
#include "framework/Settings.h"
#include "online/account/UserManager.h"
#include "online/statistics/StatisticsManager.h"
#include "support/OnlineTest.h"

#include <QAccessible>

namespace zintari {

namespace {

using SignedInSettings = OnlineTest;

TEST_F(SignedInSettings, EveryEntryLeadsToItsScreenAndBack)
{
    TapAndSettle("TopBar/SettingsButton");
    EXPECT_EQ(app.Text("VersionNumberText"), "v1.4");
    for (const QString name : {"Notifications", "Profile", "About"}) {
        TapAndSettle("CenterPanel/" + name + "Button");
        EXPECT_EQ(app.viewName(), name + "View");
        TapAndSettle("TopBar/BackButton");
    }
    app.Tap("CenterPanel/RateAppButton");
    EXPECT_EQ(app.recording().openedUrls, QStringList{Settings::APP_URL_ANDROID});
    EXPECT_EQ(app.recording().Tracked("trackClick").last(), "instellingen/profiel//app_beoordelen");
    BackAndSettle();
    EXPECT_EQ(app.viewName(), "MainMenuView");
}

using GuestSettings = AppTest;

TEST_F(GuestSettings, TheProfileAsksToSignInAndSigningInIsALogout)
{
    // Accepted beforehand, so that the last expectation can only hold if the tap on the logout
    // button withdrew it.
    UserManager::Instance().setAcceptedPrivacyPolicy(true);
    Open("SettingsView");
    EXPECT_TRUE(app.Shows("CenterPanel/ProfileButton/LockImage"));
    TapAndSettle("CenterPanel/ProfileButton");
    TapAndSettle("ButtonsPanel/ConfirmButton");
    EXPECT_EQ(app.viewName(), "LoginOptionsView");

    Open("SettingsView");
    EXPECT_EQ(app.Text("CenterPanel/LogoutButton/Text"), "Inloggen");
    TapAndSettle("CenterPanel/LogoutButton");
    EXPECT_EQ(app.viewName(), "PrivacyPolicyView");
    EXPECT_FALSE(UserManager::Instance().acceptedPrivacyPolicy());
}

TEST_F(GuestSettings, TheSoundSwitchLastsAndClicksOnlyWhenItComesOn)
{
    const QString toggle = "CenterPanel/SoundToggleButton";
    Open("SettingsView");
    app.Tap(toggle);
    EXPECT_TRUE(app.recording().sounds.isEmpty());

    // The restart shows that the switch was stored and not merely kept by the open screen.
    app.Restart();
    Open("SettingsView");
    EXPECT_FALSE(app.Shows(toggle + "/Checkbox/Checkmark"));
    app.Tap(toggle);
    EXPECT_TRUE(app.Shows(toggle + "/Checkbox/Checkmark"));
    // One entry in all: the tap that turns the sound on clicks, while opening the screen adds
    // nothing.
    EXPECT_EQ(app.recording().sounds, QStringList{"ButtonClick"});
}

TEST_F(GuestSettings, TheAboutPageOpensItsFourLinks)
{
    Open("AboutView");
    for (const QString name : {"Website", "FAQ", "Privacy", "Terms"})
        app.Tap("CenterPanel/ScrollContentPanel/" + name + "Button");
    // Compares the whole list in order, so each button must open its own link exactly once.
    EXPECT_EQ(app.recording().openedUrls,
              QStringList({Settings::INFO_WEBSITE_URL, Settings::INFO_FAQ_URL, Settings::INFO_PRIVACY_URL,
                           Settings::INFO_TERMS_URL}));
}

using RatePrompt = AppTest;

TEST_F(RatePrompt, ComesAtTwelveGamesAndReturnsOnlyAfterAPlainNo)
{
    // Overwrites the count on each call, so a reset to 0 by an earlier answer does not carry over
    // into the next question.
    const auto promptsAt = [this](int games) {
        StatisticsManager::Instance().setCompletedGamesAmount(games);
        Open("MainMenuView");
        return app.popupName() == "RateAppPopup";
    };
    EXPECT_FALSE(promptsAt(11));

    const struct
    {
        bool dontShowAgain;
        QString button;
        bool returns;
    } cases[] = {{false, "Cancel", true}, {true, "Cancel", false}, {false, "Confirm", false}};
    for (const auto& [dontShowAgain, button, returns] : cases) {
        // An answer that ends the prompt would otherwise still hold in the next case, and its
        // first promptsAt(12) would fail.
        Prefs().DeleteKey("PromptedForRateApp");
        ASSERT_TRUE(promptsAt(12));
        app.TapAt({5, 5});
        if (dontShowAgain)
            app.Tap("ButtonsPanel/DontShowAgainToggle");
        TapAndSettle("ButtonsPanel/" + button + "Button");
        // A plain no starts the count again from 0; the other two answers leave it at 12.
        EXPECT_EQ(StatisticsManager::Instance().completedGamesAmount(), returns ? 0 : 12);
        // The loop does not clear the recorded links, so Confirm has to stay the last case.
        EXPECT_EQ(app.recording().openedUrls.contains(Settings::APP_URL_ANDROID), button == "Confirm");
        ASSERT_EQ(promptsAt(12), returns);
        // The prompt is open again here and has to be closed before the next case.
        if (returns)
            BackAndSettle();
    }
}

// A screen reader ticks "Niet meer vragen" by its toggle; that is kept as a tap on it is.
TEST_F(RatePrompt, AScreenReadersTickOfNotAgainIsKept)
{
    StatisticsManager::Instance().setCompletedGamesAmount(12);
    Open("MainMenuView");
    ASSERT_EQ(app.popupName(), "RateAppPopup");
    app.TapAt({5, 5});
    QAccessibleInterface* tick =
        QAccessible::queryAccessibleInterface(app.Find("ButtonsPanel/DontShowAgainToggle"));
    ASSERT_TRUE(tick && tick->actionInterface());
    ASSERT_TRUE(tick->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    tick->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(tick->state().checked);
    TapAndSettle("ButtonsPanel/CancelButton");
    // An unticked Cancel would have reset this to 0. With 12 still standing, only the kept tick
    // holds the prompt back below.
    EXPECT_EQ(StatisticsManager::Instance().completedGamesAmount(), 12);
    Open("MainMenuView");
    EXPECT_NE(app.popupName(), "RateAppPopup");
}

} // namespace

} // namespace zintari
