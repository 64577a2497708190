#include "engine/Engine.h"
#include "gameflow/catalogue/GamesManager.h"
#include "games/Players.h"
#include "online/account/UserManager.h"
#include "support/OnlineTest.h"

namespace zintari {

namespace {

using testing::ElementsAre;
using testing::EndsWith;

constexpr const char* STEPS = "CenterPanel/ContentPanel/GamesPanel";
constexpr const char* LEVEL = "CenterPanel/ContentPanel/GameStartItem_Level/ValuePanel/ValueText";

class DailyTestTest : public OnlineTest
{
protected:
    static GamesManager& games() { return GamesManager::Instance(); }

    void Restart()
    {
        app.Restart();
        app.Settle();
        Open("MainMenuView");
    }

    /// The screen takes input before all of it is to be seen.
    void OpenFromMenu()
    {
        TapAndSettle("CenterPanel/DailyTestButton");
        app.Step(0.5);
    }

    /// From the daily test's screen through the due step's start screen and its instructions.
    void StartDueStep()
    {
        TapAndSettle("BottomPanel/ContinueButton");
        app.Tap("CenterPanel/ContentPanel/StartButton");
        app.StepUntil([&] { return app.viewName() != "GameStartView"; });
        while (app.viewName() == "GameInstructionsView") {
            app.Settle();
            if (app.TakesTaps("BottomPanel/StartButton")) {
                app.Tap("BottomPanel/StartButton");
                break;
            }
            app.Tap("BottomPanel/NextButton");
        }
    }

    /// From the daily test's screen to the first frame of the step's game.
    void StartStep(const QString& gameView)
    {
        StartDueStep();
        StepUntilView(gameView);
    }

    void EndStep(const QString& endView = "GameEndView")
    {
        StepUntilView(endView);
        app.Settle();
        TapAndSettle("BottomPanel/ContinueButton");
    }

    void PlayStep(const QString& gameView, Player player)
    {
        StartStep(gameView);
        player(app, Answers::AllRight);
        EndStep();
    }

    /// The test of 9 March, of the shopping list, Optelspel, Zoekplaatje, Tegelspel and the list's recall,
    /// played up to the given step, back on its screen.
    void PlayTheFirstSteps(int steps)
    {
        Prefs().SetString("DailyTestGames", "Groceries TileSum Memory Tile Groceries");
        Prefs().SetString("DailyTestDateTime", "20270309");
        Restart();
        OpenFromMenu();
        StartStep("Groceries1View");
        StudyGroceries(app);
        EndStep("Groceries1EndView");
        const std::pair<const char*, Player> later[] = {
            {"TileSumView", PlayTileSum}, {"MemoryView", PlayMemory}, {"TileView", PlayTile}};
        for (int step = 1; step < steps; ++step)
            PlayStep(later[step - 1].first, later[step - 1].second);
        ASSERT_EQ(app.viewName(), "DailyTestView");
    }

    /// The app goes to the background until nine the next morning.
    void AwayUntilTheNextMorning()
    {
        const QDateTime morning = QDate(2027, 3, 10).startOfDay().addSecs(9 * 3600);
        app.Suspend(static_cast<double>(Now().msecsTo(morning)) / 1000);
        app.Settle();
    }

    /// Two steps played; then `leave` the screen, and a moment later, while it is still on its way out,
    /// the app goes away until the next morning.
    void LeaveAndGoAwayOvernight(const std::function<void()>& leave)
    {
        PlayTheFirstSteps(2);
        app.Step(0.5);
        leave();
        app.Step(0.1);
        AwayUntilTheNextMorning();
    }

    /// As `PlayTheFirstSteps`, with the screen left open until nine the next morning.
    void PlayAndLeaveTheScreenOvernight(int steps)
    {
        PlayTheFirstSteps(steps);
        AwayUntilTheNextMorning();
    }

    QString EndValue(const QString& row) const
    {
        return app.Text("CenterPanel/DailyTestEndItem_" + row + "/ValuePanel/ValueText");
    }
};

TEST_F(DailyTestTest, FiveStepsWithARestartEndInOneTotalAndALockUntilMidnight)
{
    Prefs().SetString("DailyTestGames", "Groceries TileSum Memory Tile Groceries");
    Prefs().SetString("DailyTestDateTime", "20270309");
    Restart();
    OpenFromMenu();
    EXPECT_EQ(app.Text("BottomPanel/ContinueButton/Text"), "Start");
    StartStep("Groceries1View");
    const QStringList groceries = StudyGroceries(app);
    EndStep("Groceries1EndView");
    PlayStep("TileSumView", PlayTileSum);

    Restart();
    OpenFromMenu();
    EXPECT_THAT(Rows(STEPS), ElementsAre("Boodschappenspel", "Optelspel", "Stap 3 Zoekplaatje",
                                         "Stap 4 Tegelspel", "Stap 5 Boodschappenspel"));
    EXPECT_EQ(app.Text("BottomPanel/ContinueButton/Text"), "Doorgaan");
    EXPECT_EQ(app.recording().Tracked("trackView").last(), "dagelijkse_test/stap3//zoekplaatje");
    PlayStep("MemoryView", PlayMemory);
    PlayStep("TileView", PlayTile);
    StartStep("Groceries2View");
    RecallGroceries(app, groceries, Answers::AllRight);
    EndStep();

    // 1040 + 984 + 1152 + 1320, as in the play-through table.
    ASSERT_EQ(app.viewName(), "DailyTestEndView");
    EXPECT_EQ(EndValue("Score"), "4496");
    EXPECT_EQ(EndValue("Level"), "Beginner");
    EXPECT_THAT(app.Text("CenterPanel/FeedbackText").toStdString(), EndsWith("hoger niveau!"));

    TapAndSettle("TopBar/StatisticsButton");
    EXPECT_EQ(app.Text("TopBar/HeaderText"), "Dagelijkse test");
    EXPECT_THAT(Rows("CenterPanel/HighscoresFriendsItem/ItemsPanel"), ElementsAre("1. Anna 4496"));
    BackAndSettle();
    app.Step(2);
    EXPECT_EQ(app.Text("CenterPanel/GraphPanel/Graph/CurrentScoreMarker/Text"), "4496");
    EXPECT_EQ(app.recording().Tracked("trackView").filter("resultaat").size(), 1);
    const auto isTheTotal = [](const Recording::Request& request) {
        return request.path.endsWith("submitscore") && request.json.contains(R"("gametype":13)");
    };
    EXPECT_EQ(std::ranges::count_if(app.recording().requests, isTheTotal), 1);

    TapAndSettle("BottomPanel/MainMenuButton");
    TapAndSettle("CenterPanel/DailyTestButton");
    EXPECT_EQ(app.popupName(), "AlertPopup");
    BackAndSettle();
    app.Suspend(static_cast<double>(Now().msecsTo(QDate(2027, 3, 10).startOfDay())) / 1000 - 3);
    app.Step(0.5);
    EXPECT_EQ(app.Text("CenterPanel/DailyTestButton/TimerText"), "00:00:02");
    app.Step(3);
    OpenFromMenu();
    EXPECT_EQ(app.Text(LEVEL), "Gevorderde");
    EXPECT_EQ(Rows(STEPS).first(), "Stap 1 Boodschappenspel");
}

// Anna plays two steps in the evening and leaves the tablet on the test's screen; she goes on with it the
// next morning. The step that the screen offers her then is one that counts: once she has played it,
// the screen shows one step more done than before, whether it holds yesterday's test or today's.
TEST_F(DailyTestTest, AStepPlayedTheMorningAfterFromTheScreenLeftOpenIsNotLost)
{
    PlayAndLeaveTheScreenOvernight(2);
    const auto stepsDone = [&] {
        return std::ranges::count_if(Rows(STEPS),
                                     [](const QString& row) { return !row.startsWith("Stap "); });
    };
    const auto doneBefore = stepsDone();
    StartDueStep();
    const QString due = games().selectedGame()->id();
    ASSERT_TRUE(due == "Memory" || due == "Groceries") << due.toStdString();
    if (due == "Memory") {
        StepUntilView("MemoryView");
        PlayMemory(app, Answers::AllRight);
        EndStep();
    } else {
        StepUntilView("Groceries1View");
        StudyGroceries(app);
        EndStep("Groceries1EndView");
    }
    ASSERT_EQ(app.viewName(), "DailyTestView");
    app.Step(0.5);
    EXPECT_EQ(stepsDone(), doneBefore + 1) << Rows(STEPS).join(", ").toStdString();
}

// As above, with only the last step left for the morning. Played, it would end a test that is over, say
// that the next one comes tomorrow, and open today's on top of it: the screen shows today's test instead.
TEST_F(DailyTestTest, ATestLeftOpenOvernightGivesWayToTheDaysTestOnItsScreen)
{
    PlayAndLeaveTheScreenOvernight(4);
    EXPECT_EQ(app.viewName(), "DailyTestView");
    EXPECT_EQ(games().dailyTestDate(), QDate(2027, 3, 10));
    EXPECT_EQ(games().dailyTestProgress(), 0);
    EXPECT_TRUE(std::ranges::all_of(Rows(STEPS), [](const QString& row) { return row.startsWith("Stap "); }))
        << Rows(STEPS).join(", ").toStdString();
}

// The tablet stays on with the app in front, on the test's screen, past midnight: its button then shows
// the new day's test rather than start a step of the day before.
TEST_F(DailyTestTest, ItsButtonPastMidnightShowsTheNewDaysTest)
{
    app.Restart(static_cast<double>(Now().msecsTo(QDate(2027, 3, 9).endOfDay())) / 1000 - 8);
    app.Settle();
    Open("MainMenuView");
    OpenFromMenu();
    ASSERT_EQ(games().dailyTestDate(), QDate(2027, 3, 9));
    app.Step(10);
    TapAndSettle("BottomPanel/ContinueButton");
    EXPECT_EQ(app.viewName(), "DailyTestView");
    EXPECT_EQ(games().dailyTestDate(), QDate(2027, 3, 10));
}

// Anna leaves the test's screen in the evening, with the back key or a button of its top bar, and puts the
// tablet away before the screen is gone; the next morning she finds where she went, not the test once more.
TEST_F(DailyTestTest, TheBackKeyPressedJustBeforeTheAppWentAwayOvernightStillLeadsToTheMenu)
{
    LeaveAndGoAwayOvernight([&] { app.Back(); });
    EXPECT_EQ(app.viewName(), "MainMenuView");
}

TEST_F(DailyTestTest, TheStatisticsButtonTappedJustBeforeTheAppWentAwayOvernightStillLeadsToTheStatistics)
{
    LeaveAndGoAwayOvernight([&] { app.Tap("TopBar/StatisticsButton"); });
    EXPECT_EQ(app.viewName(), "GameStatisticsView");
}

// The same with the button of the next step: that step is yesterday's, so the morning shows today's test.
TEST_F(DailyTestTest, TheNextStepTappedJustBeforeTheAppWentAwayOvernightGivesWayToTheDaysTest)
{
    LeaveAndGoAwayOvernight([&] { app.Tap("BottomPanel/ContinueButton"); });
    EXPECT_EQ(app.viewName(), "DailyTestView");
    EXPECT_EQ(games().dailyTestDate(), QDate(2027, 3, 10));
    EXPECT_EQ(games().dailyTestProgress(), 0);
}

TEST_F(DailyTestTest, APoorTestLowersTheLevelAndShowsTheOneItWasPlayedAt)
{
    games().dailyTestAsGame().setDifficulty(2);
    Open("DailyTestView");
    games().setDailyTestProgress(4);
    SubmitScore("Groceries", 2499);
    Open("DailyTestEndView");
    EXPECT_EQ(EndValue("Level"), "Gevorderde");
    EXPECT_THAT(app.Text("CenterPanel/FeedbackText").toStdString(), EndsWith("lager niveau."));
}

TEST_F(DailyTestTest, OpeningItResetsThePracticeLevelOfItsGames)
{
    const Game* memory = games().gamesByID().value("Memory");
    memory->setDifficulty(3);
    TapAndSettle("CenterPanel/DailyTestButton");
    EXPECT_EQ(memory->difficulty(), 1);
}

TEST_F(DailyTestTest, LeavingWhileItComesInKeepsInputLocked)
{
    app.Show("DailyTestView");
    app.Step(0.5);
    app.Tap("BottomPanel/ContinueButton");
    app.Step(0.7);
    EXPECT_TRUE(app.locked());
    EXPECT_FALSE(app.Shows("TopBar/BackButton"));
    app.Settle();
    EXPECT_EQ(app.Text("CenterPanel/ContentPanel/HeaderText"), "Stap 1 - Boodschappenspel");
}

// The test was finished yesterday, and the menu shows today's as open; then the clock is set back, in
// the device's settings or by a flight west, so that the app is away meanwhile.
TEST_F(DailyTestTest, AClockSetBackToTheDayOfAFinishedTestOrBeforeLocksTheTestAgain)
{
    constexpr double DAY = 24 * 3600;
    for (const double back : {DAY, 2 * DAY}) {
        SCOPED_TRACE(back / DAY);
        games().PrepareDailyTest();
        games().setDailyTestProgress(5);
        app.Restart(DAY);
        app.Settle();
        Open("MainMenuView");
        ASSERT_TRUE(games().dailyTestAvailable());

        app.Suspend(-back);
        app.Step(0.5);
        TapAndSettle("CenterPanel/DailyTestButton");
        EXPECT_EQ(app.viewName(), "MainMenuView");
        EXPECT_EQ(app.popupName(), "AlertPopup");
        EXPECT_EQ(Prefs().GetInt("DailyTestProgress"), 5) << "a second test for a day that had one";
        TapAndSettle("ButtonsPanel/CloseButton");
    }
}

// Anna opens today's test and signs out; Bert, on the same device and day, has not played his. A test
// that was done keeps the device locked until midnight, as a restart does.
TEST_F(DailyTestTest, ATestOnlyBegunIsOpenForThePlayerWhoSignsInNext)
{
    OpenFromMenu();
    ASSERT_EQ(app.viewName(), "DailyTestView");
    Open("SettingsView");
    TapAndSettle("CenterPanel/LogoutButton");
    TapAndSettle("CenterPanel/AcceptButton");
    Register("Bert");

    EXPECT_TRUE(games().dailyTestAvailable());
    OpenFromMenu();
    EXPECT_EQ(app.popupName(), "");
    EXPECT_EQ(app.viewName(), "DailyTestView");
}

// Anna has played two steps of today's test when her stored sign-in is refused at the start, as when
// she changed her password on another device. If Bert signs in on this device, the test he finds is not
// hers half done, and what she scored in it is not sent as his; if she signs in again, it is hers still.
TEST_F(DailyTestTest, ATestBegunByAPlayerWhoseSignInWasRefusedIsNotTheNextPlayers)
{
    for (const bool sameAgain : {false, true}) {
        SCOPED_TRACE(sameAgain);
        PlayTheFirstSteps(2);
        ASSERT_EQ(games().dailyTestProgress(), 2);
        const int total = games().totalDailyTestScore();

        ASSERT_NO_FATAL_FAILURE(StartWithTheStoredSignInRefused());
        if (sameAgain) {
            SignIn("Anna");
            EXPECT_EQ(games().dailyTestProgress(), 2);
            EXPECT_EQ(games().totalDailyTestScore(), total);
        } else {
            Register("Bert");
            EXPECT_EQ(games().dailyTestProgress(), 0);
            EXPECT_EQ(games().totalDailyTestScore(), 0);
            OpenFromMenu();
            EXPECT_EQ(Rows(STEPS).first(), "Stap 1 Boodschappenspel");
            // Anna again, for the next round.
            TapAndSettle("TopBar/BackButton");
            UserManager::Instance().Logout();
            app.Settle();
            TapAndSettle("CenterPanel/AcceptButton");
            SignIn("Anna");
        }
    }
}

} // namespace

} // namespace zintari
