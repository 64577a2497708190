#include "gameflow/catalogue/GamesManager.h"
#include "games/memory/groceries/GroceriesGame.h"
#include "games/memory/groceries/GroceriesManager.h"
#include "support/OnlineTest.h"

namespace zintari {

namespace {

class GroceriesAccountsTest : public OnlineTest
{
protected:
    /// Anna studies a list at level 3, to recall later.
    void StudyAList()
    {
        GroceriesManager& rules = GroceriesManager::Instance();
        app.SelectGame("Groceries");
        GamesManager::Instance().selectedGame()->setDifficulty(3);
        rules.PrepareNewGame();
        rules.ScheduleGame();
        ASSERT_TRUE(GROCERIES_GAME.IsWaiting());
    }
};

// A list that one player studied is his own: the player who signs in after him on the device must not
// recall it, nor have his own level set by it.
TEST_F(GroceriesAccountsTest, AStudiedListStaysWithThePlayerWhoStudiedIt)
{
    StudyAList();

    Open("SettingsView");
    TapAndSettle("CenterPanel/LogoutButton");
    TapAndSettle("CenterPanel/AcceptButton");
    Register("Bert");

    app.SelectGame("Groceries");
    EXPECT_FALSE(GROCERIES_GAME.IsWaiting());
    EXPECT_EQ(GROCERIES_GAME.FixedDifficulty(), 0);
    EXPECT_EQ(GamesManager::Instance().SelectedPhaseId(), "Groceries1") << "his own list to study";

    // Should he be offered the recall all the same, it may not move his own level.
    if (GroceriesManager& rules = GroceriesManager::Instance(); rules.HasScheduledGame()) {
        rules.PrepareScheduledGame();
        EXPECT_EQ(GamesManager::Instance().selectedGame()->difficulty(), 1);
    }
}

// The same when the stored sign-in of the player who studied is refused at the start, and another
// player signs in in his place.
TEST_F(GroceriesAccountsTest, AStudiedListIsNotThePlayersWhoSignsInAfterARefusedSignIn)
{
    StudyAList();

    ASSERT_NO_FATAL_FAILURE(StartWithTheStoredSignInRefused());
    Register("Bert");

    app.SelectGame("Groceries");
    EXPECT_FALSE(GROCERIES_GAME.IsWaiting());
    EXPECT_EQ(GamesManager::Instance().SelectedPhaseId(), "Groceries1") << "his own list to study";
}

// A guest studies a list and then makes his account. Whether the player before him on this device signed
// out or had his stored sign-in refused, the list he studied is his to recall.
TEST_F(GroceriesAccountsTest, AListStudiedAsAGuestStaysWithTheAccountHeMakesNext)
{
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "after a refused sign-in" : "after a sign-out");
        if (refused) {
            ASSERT_NO_FATAL_FAILURE(StartWithTheStoredSignInRefused());
        } else {
            Open("SettingsView");
            TapAndSettle("CenterPanel/LogoutButton");
            TapAndSettle("CenterPanel/AcceptButton");
        }
        ASSERT_EQ(app.viewName(), "LoginOptionsView");
        TapAndSettle("CenterPanel/GuestButton");
        ASSERT_EQ(app.viewName(), "MainMenuView");
        StudyAList();

        Register(refused ? "Carla" : "Bert");
        app.SelectGame("Groceries");
        EXPECT_TRUE(GROCERIES_GAME.IsWaiting()) << "the list he studied as a guest is gone";
    }
}

// The server is out of reach when the app starts, and Bert plays as a guest on Anna's device: from the
// error screen, or once more from the sign-in choices that the daily test leads him to. He studies a
// list, and makes his account once the server is back. What he played as a guest in this run is his, and
// so is the list he studied.
TEST_F(GroceriesAccountsTest, AListStudiedAsAGuestWhileTheServerWasOutOfReachStaysWithTheAccountHeMakes)
{
    for (const bool fromTheSignInChoices : {false, true}) {
        SCOPED_TRACE(fromTheSignInChoices ? "guest play from the sign-in choices" : "from the error screen");
        ASSERT_NO_FATAL_FAILURE(StartWithTheServerOutOfReach(fromTheSignInChoices));
        StudyAList();

        server.Restart();
        Register(fromTheSignInChoices ? "Carla" : "Bert");
        app.SelectGame("Groceries");
        EXPECT_TRUE(GROCERIES_GAME.IsWaiting()) << "the list he studied as a guest is gone";

        // The next round starts on the device of the player who signed in last.
        app.Restart();
        app.Settle();
        ASSERT_EQ(app.viewName(), "MainMenuView");
    }
}

// Anna studies a list and leaves the device without a sign-out. The server is out of reach at the next
// start, and Bert plays as a guest without studying one, then makes his account: Anna's list is not his.
// Also when the device's clock, which ran ahead, has been set right in between, so that her list seems
// studied after his guest play began.
TEST_F(GroceriesAccountsTest, AListStudiedBeforeGuestPlayIsNotTheAccountsThatTheGuestMakes)
{
    for (const double clockMoved : {0.0, -3600.0}) {
        SCOPED_TRACE(clockMoved == 0 ? "same clock" : "clock set back an hour");
        StudyAList();

        ASSERT_NO_FATAL_FAILURE(StartWithTheServerOutOfReach(false, clockMoved));

        server.Restart();
        Register(clockMoved == 0 ? "Bert" : "Carla");
        app.SelectGame("Groceries");
        EXPECT_FALSE(GROCERIES_GAME.IsWaiting())
            << "the list studied before guest play waits for his account";
        EXPECT_EQ(GamesManager::Instance().SelectedPhaseId(), "Groceries1") << "his own list to study";
    }
}

// Bert studies a list as a guest on Anna's device while the server is out of reach, and the app is ended
// during the wait, as a tablet ends an app left in the background. He plays on as a guest, finds his list
// waiting, and makes his account once the server is back: the list is still his to recall.
TEST_F(GroceriesAccountsTest, AListStudiedAsAGuestBeforeARestartStaysWithTheAccountHeMakes)
{
    ASSERT_NO_FATAL_FAILURE(StartWithTheServerOutOfReach());
    StudyAList();

    app.Restart(60);
    ASSERT_NO_FATAL_FAILURE(PlayOffline());
    app.SelectGame("Groceries");
    ASSERT_TRUE(GROCERIES_GAME.IsWaiting());

    server.Restart();
    Register("Bert");
    app.SelectGame("Groceries");
    EXPECT_TRUE(GROCERIES_GAME.IsWaiting()) << "the list he studied as a guest is gone";
}

} // namespace

} // namespace zintari
