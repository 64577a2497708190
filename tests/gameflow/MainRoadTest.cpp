/*
 * Plays the app as a user would, with taps, drags and the back button, and checks the views,
 * sounds, tracking and statistics that result. Most tests open a view or start Memory, let the
 * scripted player answer, and step simulated time until the next view. The pause tests also watch
 * the shared timer, the scheduler's time scale and the music, which have to stop and resume
 * together. Settling suits a screen at rest; where a moment in between matters, the tests step
 * time themselves.
 */
#include "engine/Engine.h"
#include "framework/Settings.h"
#include "framework/timer/Timer.h"
#include "gameflow/catalogue/GamesManager.h"
#include "games/Players.h"
#include "online/statistics/StatisticsManager.h"
#include "support/AppTest.h"

namespace zintari {

namespace {

using testing::ElementsAre;
using Music = Recording::Music;

class MainRoadTest : public AppTest
{
protected:
    // Leaves the app on the end screen, with three more seconds for it to finish showing its
    // results.
    void FinishMemory(int level, Answers answers)
    {
        StartGame("Memory", level);
        PlayMemory(app, answers);
        StepUntilView("GameEndView");
        app.Step(3);
    }
};

TEST_F(MainRoadTest, ANewPlayerWalksFromThePrivacyPolicyToAFinishedGame)
{
    app.Settle();
    app.Tap("CenterPanel/TermsPanel/Line2/PrivacyButton");
    app.Tap("CenterPanel/TermsPanel/Line3/TermsButton");
    EXPECT_THAT(app.recording().openedUrls,
                ElementsAre(Settings::INFO_PRIVACY_URL, Settings::INFO_TERMS_URL));
    TapAndSettle("CenterPanel/AcceptButton");
    TapAndSettle("CenterPanel/GuestButton");
    TapAndSettle("CenterPanel/PracticeButton");
    TapAndSettle("CenterPanel/ScrollContentPanel/GamesCategoryItem[0]/ItemsPanel/SelectGameItem[1]");

    const QString level = "CenterPanel/ContentPanel/GameStartItem_Level/";
    // From level 1 the taps press past both ends of the range and then go one back from 3, which
    // leaves level 2.
    for (const char* button : {"MinusButton", "PlusButton", "PlusButton", "PlusButton", "MinusButton"})
        app.Tap(level + button);
    EXPECT_EQ(app.Text(level + "ValuePanel/ValueText"), "Gevorderde");
    EXPECT_EQ(app.Text("CenterPanel/ContentPanel/StartButton/Text"), "Start uitleg");
    TapAndSettle("CenterPanel/ContentPanel/StartButton");
    TapAndSettle("BottomPanel/NextButton");
    // A plain tap, since the countdown that follows has to be caught at its start.
    app.Tap("BottomPanel/StartButton");

    StepUntilView("CountDownView");
    const double countDownStart = app.time();
    // Drops the sounds of the road so far, so that the list below holds the countdown alone.
    app.recording().sounds.clear();
    StepUntilView("MemoryView");
    EXPECT_NEAR(app.time() - countDownStart, 3.3, 0.02);
    EXPECT_THAT(app.recording().sounds, ElementsAre("CountDownTick", "CountDownTick", "CountDownLastTick"));

    PlayMemory(app, Answers::AllRight);
    StepUntilView("GameEndView");
    app.Step(3);
    EXPECT_EQ(app.Text("CenterPanel/HeaderText"), "Zoekplaatje - Resultaten");
    // Nine right answers at level 2 give 1188 points and a bonus of 338, together 1526. It is the
    // first score, so there is no earlier high score to mark.
    EXPECT_EQ(app.Text("CenterPanel/GraphPanel/Graph/CurrentScoreMarker/Text"), "1526");
    EXPECT_FALSE(app.Shows("CenterPanel/GraphPanel/Graph/HighscoreMarker"));
    // The match is exact and ordered: a view tracked twice, or one more view tracked on this road,
    // would fail it.
    EXPECT_THAT(app.recording().Tracked("trackView"),
                ElementsAre("///home", "alle_spellen///spellenlijst", "zoekplaatje/start//zoekplaatje",
                            "zoekplaatje/einde//zoekplaatje"));

    app.Restart();
    // The accepted terms are remembered, but the guest has to choose how to sign in again. The
    // chosen level and the instructions already seen are kept too, so the button now says just
    // "Start".
    EXPECT_EQ(app.viewName(), "LoginOptionsView");
    Open("GameStartView");
    EXPECT_EQ(app.Text(level + "ValuePanel/ValueText"), "Gevorderde");
    EXPECT_EQ(app.Text("CenterPanel/ContentPanel/StartButton/Text"), "Start");
}

TEST_F(MainRoadTest, WhatNeedsAnAccountOffersAGuestTheSignIn)
{
    const std::pair<const char*, const char*> cases[] = {
        {"MainMenuView", "CenterPanel/DailyTestButton"},
        {"MainMenuView", "CenterPanel/StatisticsButton"},
        {"MainMenuView", "CenterPanel/FriendsManagementButton"},
        {"GameStartView", "TopBar/StatisticsButton"}};
    for (const auto& [view, button] : cases) {
        // Each round ends on the sign-in view, so the view under test has to be opened anew.
        Open(view);
        TapAndSettle(button);
        TapAndSettle("ButtonsPanel/CancelButton");
        EXPECT_EQ(app.viewName(), view);
        TapAndSettle(button);
        TapAndSettle("ButtonsPanel/ConfirmButton");
        EXPECT_EQ(app.viewName(), "LoginOptionsView") << button;
    }
}

TEST_F(MainRoadTest, TheLastGameOfTheListCanBeScrolledToAndChosen)
{
    Open("SelectGameView");
    app.Drag({{270, 900}, {270, 200}});
    app.Settle();
    EXPECT_EQ(app.viewName(), "SelectGameView") << "a drag is no tap";
    // The finger travels 700, so a position beyond 900 also shows that the list glides on after
    // the release.
    EXPECT_GT(Property(app.Find("CenterPanel"), "contentY").toReal(), 900);
    TapAndSettle("CenterPanel/ScrollContentPanel/GamesCategoryItem[3]/ItemsPanel/SelectGameItem[2]");
    EXPECT_EQ(app.Text("CenterPanel/ContentPanel/HeaderText"), "Woordzoeker");
}

TEST_F(MainRoadTest, TheGameStandsStillOnceThePausePopupHasOpened)
{
    StartGame("Memory", 1);
    app.StepUntil([] { return Timer::Instance().isRunning(); });
    // Taken before the pause, so that the difference below holds just the time that ran while the
    // popup opened.
    const float before = Timer::Instance().elapsedTime();
    app.Back();
    app.Step(0.2);
    EXPECT_EQ(app.recording().music, Music::Paused);
    app.Step(10);
    // Of the 10.2 seconds stepped, the game sees about 0.3, the time the popup takes to open.
    // After that the time scale is 0.
    EXPECT_NEAR(Timer::Instance().elapsedTime() - before, 0.3, 0.02);
    EXPECT_EQ(Engine::Current().scheduler().timeScale(), 0);
    app.Back();
    EXPECT_EQ(Engine::Current().scheduler().timeScale(), 1);
    EXPECT_EQ(app.recording().music, Music::Playing);
}

TEST_F(MainRoadTest, AGameThatEndsWhileThePausePopupOpensEndsAsWithoutItAndThePopupGoes)
{
    StatisticsManager& statistics = StatisticsManager::Instance();
    // Returns the time from the last answer to the moment the game counts as completed. The first
    // run, without a pause, is the measure for the second.
    const auto playUntilTheEnd = [&] {
        StartGame("Memory", 1);
        PlayMemory(app, Answers::AllWrong);
        const double played = app.time();
        const int ended = statistics.completedGamesAmount();
        app.StepUntil([&] { return statistics.completedGamesAmount() > ended; });
        return app.time() - played;
    };
    const double endsAfter = playUntilTheEnd();
    const Music music = app.recording().music;
    const int score = GamesManager::Instance().gameResults().totalScore();
    StepUntilView("GameEndView");

    StartGame("Memory", 1);
    PlayMemory(app, Answers::AllWrong);
    const double played = app.time();
    // The popup needs about 0.3 seconds to open, so a pause 0.15 seconds before the end puts that
    // end halfway through the opening.
    app.Step(endsAfter - 0.15);
    app.Back();
    ASSERT_EQ(app.popupName(), "PausePopup");
    EXPECT_FALSE(app.locked() && statistics.completedGamesAmount() == 2);
    app.StepUntil([&] { return statistics.completedGamesAmount() == 2; }, 1);
    // Half a frame of tolerance means the same frame: the opening popup may not delay the end.
    EXPECT_NEAR(app.time() - played, endsAfter, Harness::FRAME / 2);
    EXPECT_EQ(app.popupName(), "");
    // Compared with the unpaused run, so the music may not be left paused by a popup that has
    // gone.
    EXPECT_EQ(app.recording().music, music);
    EXPECT_EQ(GamesManager::Instance().gameResults().totalScore(), score);

    StepUntilView("GameEndView");
    app.Settle();
    EXPECT_FALSE(app.locked());
    // A time scale left at 0 would freeze the next game, which is why a restart follows.
    EXPECT_EQ(Engine::Current().scheduler().timeScale(), 1);
    TapAndSettle("BottomPanel/RestartButton");
    EXPECT_EQ(app.viewName(), "MemoryView");
}

TEST_F(MainRoadTest, EveryWayOutOfThePauseDropsTheGame)
{
    const std::pair<const char*, const char*> cases[] = {{"MainMenuButton", "MainMenuView"},
                                                         {"DifferentGameButton", "SelectGameView"},
                                                         {"InstructionsButton", "GameInstructionsView"}};
    for (const auto& [button, view] : cases) {
        StartGame("Memory", 1);
        app.StepUntil([] { return Timer::Instance().isRunning(); });
        TapAndSettle("TopBar/PauseButton");
        TapAndSettle(QStringLiteral("ContentPanel/") + button);
        EXPECT_EQ(app.viewName(), view);
        EXPECT_EQ(app.recording().music, Music::Stopped);
        EXPECT_FALSE(Timer::Instance().isRunning());
    }
    // The last round ended on the instructions, and going back from there starts Memory afresh.
    app.Back();
    StepUntilView("MemoryView");
    PlayMemory(app, Answers::AllRight);
    StepUntilView("GameEndView");
    // Three games were dropped and one was played out, so only that one may count.
    EXPECT_EQ(StatisticsManager::Instance().completedGamesAmount(), 1);
}

TEST_F(MainRoadTest, TheBalloonComesOnlyAfterAFaultlessGameBelowTheTopLevel)
{
    // Faultless, but level 3 has no level above it to offer.
    FinishMemory(3, Answers::AllRight);
    EXPECT_FALSE(app.Shows("DifficultyUpBalloon"));
    FinishMemory(1, Answers::AllWrong);
    EXPECT_FALSE(app.Shows("DifficultyUpBalloon"));
    FinishMemory(1, Answers::AllRight);
    EXPECT_TRUE(app.Shows("DifficultyUpBalloon"));

    // Taking the advice removes the balloon and stores the new level at once.
    TapAndSettle("CenterPanel/GameEndItem_Level/PlusButton");
    EXPECT_FALSE(app.Shows("DifficultyUpBalloon"));
    EXPECT_EQ(Prefs().GetInt("Difficulty_Memory"), 2);
}

TEST_F(MainRoadTest, ComingBackToTheEndScreenShowsTheSameGraphAndReportsNothing)
{
    FinishMemory(1, Answers::AllRight);
    TapAndSettle("TopBar/InstructionsButton");
    // A score of another game arrives while the end screen is away. The graph must still show 984,
    // which is 798 points plus a bonus of 186.
    StatisticsManager::Instance().SubmitScore(Gametype::TILE, 5);
    // Cleared after the submission, so that whatever is recorded from here on comes from the
    // return itself.
    app.recording().pluginCalls.clear();
    BackAndSettle();
    app.Step(3);
    EXPECT_EQ(app.Text("CenterPanel/GraphPanel/Graph/CurrentScoreMarker/Text"), "984");
    EXPECT_FALSE(app.Shows("DifficultyUpBalloon"));
    EXPECT_THAT(app.recording().pluginCalls, testing::IsEmpty());
}

TEST_F(MainRoadTest, InTheDailyTestTheInstructionsStartOnlyTheStepThatIsDue)
{
    GamesManager& games = GamesManager::Instance();
    games.setInDailyTest(true);
    games.PrepareDailyTest();
    // At progress 2 Memory is due, and the button leads on to the countdown. At 3 the step after
    // it is due, and the view has to stay where it is.
    for (const auto& [progress, view] : {std::pair{3, "GameInstructionsView"}, {2, "CountDownView"}}) {
        games.setDailyTestProgress(progress);
        Open("GameInstructionsView");
        TapAndSettle("BottomPanel/NextButton");
        app.Tap("BottomPanel/StartButton");
        // Long enough to leave the instructions, yet well within the countdown of 3.3 seconds.
        app.Step(1);
        EXPECT_EQ(app.viewName(), view);
    }
}

} // namespace

} // namespace zintari
