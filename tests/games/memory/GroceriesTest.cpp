/*
 * Plays Groceries through its screens and checks it: the player studies a shopping list, waits
 * five minutes and then types the names from memory. The list and the time of study are kept in
 * the preferences, so the wait can outlast a restart, and a stored list makes the next start of
 * the game a recall instead of a study. StartRecall uses this to skip the study, while
 * ScheduleList starts the wait without playing. PlayGroceries goes the whole way: it reads the
 * names during the study, lets the wait pass and types them in. The daily test has a list of its
 * own, under another key.
 */
#include "engine/Engine.h"
#include "framework/items/Button.h"
#include "games/Players.h"
#include "games/memory/groceries/GroceriesManager.h"
#include "games/memory/groceries/GroceriesTimer.h"
#include "games/memory/groceries/Grocery.h"
#include "support/AppTest.h"
#include "support/ScopedEnvironment.h"

#include <QAccessible>

namespace zintari {

namespace {

// Pruimen, Kaas, Witte druiven and Melk.
constexpr const char* LIST = "Grocery62 Grocery17 Grocery83 Grocery100";
constexpr const char* TILE = "CenterPanel/ScrollContentPanel/GamesCategoryItem/ItemsPanel/SelectGameItem";

QString Slot(qsizetype index)
{
    return QStringLiteral("CenterPanel/NamesPanel/GroceriesNameItem[%1]").arg(index);
}

void WaitForField(Harness& app)
{
    app.StepUntil([&] { return app.TakesTaps("InputField"); });
}

void Answer(Harness& app, const QString& name)
{
    app.Type(name);
    app.Key(Qt::Key_Return);
}

void Skip(Harness& app, const QString& button)
{
    // Lets the screen come to rest before each tap; the button only opens a question, and the
    // second tap confirms it.
    app.Settle();
    app.Tap(button);
    app.Settle();
    app.Tap("ButtonsPanel/ConfirmButton");
}

class GroceriesTest : public AppTest
{
protected:
    static GroceriesManager& rules() { return GroceriesManager::Instance(); }

    void StartRecall(int level = 1)
    {
        // Must be stored before the game starts, or StartGame would open a study.
        Prefs().SetString("GroceriesPractice", LIST);
        StartGame("Groceries", level);
        WaitForField(app);
    }

    void ScheduleList()
    {
        // The rules are called directly, so the list is waiting without a study having been played
        // on the screen.
        app.SelectGame("Groceries");
        rules().PrepareNewGame();
        rules().ScheduleGame();
    }
};

// The study ticks through its last nine seconds; the recall switches ticking on 9 s before the end of a
// time that then starts again, so it ticks for longer.
TEST_F(GroceriesTest, TheClockTicksThroughTheLastSecondsOfTheStudyAndTheRecall)
{
    struct Case
    {
        int level;
        bool recall;
        int ticks;
        double first;
    };
    for (const auto [level, recall, ticks, first] : {Case{1, false, 9, 26.0}, Case{2, false, 9, 41.4},
                                                     Case{3, false, 9, 56.8}, Case{1, true, 10, 51.7}}) {
        // A finished study leaves its list behind, and the next case would then start as a recall.
        // Only a recall case puts a list back.
        rules().ClearScheduledPracticeGame();
        if (recall)
            Prefs().SetString("GroceriesPractice", LIST);
        StartGame("Groceries", level);
        // The recording runs on through the cases, so ticks from before this start are left out,
        // and the rest are timed from it.
        const double start = app.time();
        StepUntilView(recall ? "GameEndView" : "Groceries1EndView");
        const QList<double> heard = app.recording().SoundTimes("TimerTick", start);
        ASSERT_EQ(heard.size(), ticks) << "level " << level << (recall ? ", recall" : ", study");
        // A study at level 1 takes 35 s, so its nine ticks start at 26 s.
        EXPECT_NEAR(heard.first(), first, 0.02) << "level " << level;
        // Ticks are a second apart: nine of them span 8 s, ten span 9 s.
        EXPECT_NEAR(heard.last() - heard.first(), ticks - 1, 0.02);
    }
}

TEST(GroceryNames, ASwapOfNeighboursIsOneEdit)
{
    // Without swaps as edits, "ab" to "ba" would cost 2. "abcd" to "badc" is two swaps, and "ba"
    // to "abc" a swap and an added letter.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"", "abc", 3},
        {"abc", "", 3},
        {"abc", "abd", 1},
        {"ab", "ba", 1},
        {"fugde", "fudge", 1},
        {"mlek", "melk", 1},
        {"kaas ", "kaas", 1},
        {"abcd", "badc", 2},
        {"ba", "abc", 2},
        {"pruimen", "rpuimne", 2},
        // Each letter is edited once at most: no swap and then an insertion between the two.
        {"ca", "abc", 3},
    };
    for (const auto& [from, to, distance] : cases)
        EXPECT_EQ(Grocery::EditDistance(from, to), distance) << from << " to " << to;
}

TEST_F(GroceriesTest, MatchesExactNamesBeforeNearOnes)
{
    StartRecall();
    // A name of four to seven letters allows one typing error, a longer one two.
    const std::pair<const char*, int> cases[] = {
        {"PRUIMEN", 0}, {"pruiven", 2}, {"druiven", 2}, {"kaas ", 1},       {"melkk", 3},    {"ka", -1},
        {"mlek", 3},    {"prumn", -1},  {"kas", 1},     {"wite druivn", 2}, {"kaas   ", -1}, {"brood", -1}};
    for (const auto& [typed, index] : cases) {
        // Opens the whole list again for each case, since a name that has been given is not
        // accepted a second time, as the two calls after the loop show.
        rules().PrepareScheduledGame();
        EXPECT_EQ(rules().ValidateGroceryName(typed), index >= 0) << typed;
        EXPECT_EQ(rules().lastAnswerIndex(), index) << typed;
    }
    EXPECT_TRUE(rules().ValidateGroceryName("kaas"));
    EXPECT_FALSE(rules().ValidateGroceryName("kaas"));

    // Swapped letters count once, within the same allowance.
    const Grocery fudge("Grocery37");
    // "ufdeg" takes two swaps, "uf" and "eg", where a name of five letters allows one error.
    for (const auto& [typed, match] : {std::pair{"fugde", Grocery::Match::Near},
                                       {"fduge", Grocery::Match::Near},
                                       {"ufdeg", Grocery::Match::None},
                                       {"fudeg", Grocery::Match::Near}})
        EXPECT_EQ(fudge.MatchOf(typed), match) << typed;

    // Kropsla is also called Sla, which takes no typing error at all.
    Prefs().SetString("GroceriesPractice", "Grocery50 Grocery17 Grocery83 Grocery100");
    // The new list only counts once it has been read from the preferences.
    rules().PrepareScheduledGame();
    EXPECT_FALSE(rules().ValidateGroceryName("a"));
    EXPECT_FALSE(rules().ValidateGroceryName("sl"));
    EXPECT_TRUE(rules().ValidateGroceryName("sla"));
}

TEST_F(GroceriesTest, TheRecallIsPlayedAtTheLevelOfItsList)
{
    // Asks for level 3, but the four names of LIST make it a beginner's list, and that decides.
    StartRecall(3);
    app.Step(0.5);
    EXPECT_EQ(app.Text("TopBar/TimerItem/TimerText"), "01:00");
    Open("GameEndView");
    EXPECT_EQ(app.Text("CenterPanel/GameEndItem_Level/ValuePanel/ValueText"), "Beginner");
    // Even a stored level of 3 does not move the recall, and the start screen offers no button to
    // raise it.
    Prefs().SetInt("Difficulty_Groceries", 3);
    Open("GameStartView");
    EXPECT_EQ(app.Text("CenterPanel/ContentPanel/GameStartItem_Level/ValuePanel/ValueText"), "Beginner");
    EXPECT_FALSE(app.Shows("CenterPanel/ContentPanel/GameStartItem_Level/PlusButton"));
}

TEST_F(GroceriesTest, TheWaitHoldsAcrossARestartAndASuspendAndThenExpires)
{
    ScheduleList();
    app.Restart(100);
    app.Suspend(120);
    Open("SelectGameView");
    // Of the 300 s, 100 passed while the app was closed and 120 while it was suspended. That
    // leaves 80, less the moment it takes to open the view.
    EXPECT_EQ(app.Text(TILE + QString("/TimerText")), "01:19");
    TapAndSettle(TILE);
    EXPECT_EQ(app.popupName(), "AlertPopup");
    BackAndSettle();

    app.Suspend(80);
    app.Step(0.1);
    TapAndSettle(TILE);
    EXPECT_EQ(app.viewName(), "GameStartView");

    // About 300 s have gone by, and these 14000 bring it to 14300, just under the four hours
    // (14400 s) that a list is kept. The restart of 100 s after it passes that limit.
    app.Restart(4 * 3600 - 400);
    Open("SelectGameView");
    EXPECT_TRUE(rules().HasScheduledGame());
    app.Restart(100);
    Open("SelectGameView");
    EXPECT_FALSE(rules().HasScheduledGame());
}

// The wait for the recall is five minutes of time as it passes, also across the night on which summer
// time ends and the hour from 02:00 to 03:00 comes twice. The list is studied at that moment in
// Amsterdam, and the app is closed and started again some seconds later.
TEST_F(GroceriesTest, TheWaitAcrossTheHourThatComesTwiceIsTheTimeThatPassed)
{
    const struct
    {
        const char* studiedAt;
        double restartAfter;
    } cases[] = {
        {"2027-10-31T00:58:00Z", 180}, // 02:58 summer time, restarted at 02:01 winter time
        {"2027-10-31T01:50:00Z", 60},  // 02:50 winter time, the second time that hour comes
        {"2027-10-31T00:20:00Z", 60},  // 02:20 summer time, the first time
    };
    // Set before the first restart, so that the app saves and reads its times in this zone; it
    // holds until the test ends.
    const ScopedEnvironment amsterdam("TZ", "Europe/Amsterdam");
    for (const auto [studiedAt, restartAfter] : cases) {
        const QDateTime moment = QDateTime::fromString(studiedAt, Qt::ISODate);
        // Moves the clock to the moment of the case. The third moment lies before the second, so
        // there the step is negative.
        app.Restart(static_cast<double>(Now().msecsTo(moment)) / 1000);
        ScheduleList();
        app.Restart(restartAfter);
        Open("SelectGameView");
        EXPECT_TRUE(GroceriesTimer::Instance().isRunning()) << studiedAt;
        // In the first case 300 - 180 = 120 s remain. Local clock times would make it seem that 57
        // minutes had been taken back, from 02:58 to 02:01.
        EXPECT_NEAR(GroceriesTimer::Instance().remainingTime(), 300 - restartAfter, 2) << studiedAt;
        // The list and its timer are saved apart, and both must go before the next case moves the
        // clock.
        rules().ClearScheduledPracticeGame();
        GroceriesTimer::Instance().ClearSavedTimerData();
    }
}

TEST_F(GroceriesTest, DamagedDataIsDeletedAndLocksNothing)
{
    const std::pair<const char*, const char*> cases[] = {
        {"GroceriesPractice", "Grocery1 Grocery2"},
        {"GroceriesPractice", "Grocery1 Grocery2 Grocery3 Misc4"},
        {"GroceriesPracticeDateTime", "gisteren"},
        {"LastUpdateDateTime", "20271345990000"}};
    for (const auto& [key, value] : cases) {
        ScheduleList();
        // Overwrites one value of a wait that is otherwise sound. The restart makes the app read
        // it back.
        Prefs().SetString(key, value);
        app.Restart();
        Open("SelectGameView");
        EXPECT_FALSE(Prefs().HasKey(key)) << value;
        EXPECT_FALSE(GroceriesTimer::Instance().isRunning()) << value;
    }
}

TEST_F(GroceriesTest, TheDailyStudyEndsOnceAndLeavesThePracticeListAlone)
{
    Prefs().SetString("GroceriesPractice", LIST);
    GamesManager::Instance().PrepareDailyTest();
    app.SelectGame("Groceries");
    GamesManager::Instance().setInDailyTest(true);
    StartGame("Groceries", 1);
    app.Step(35.1);
    // The study ended at 35 s, so this tap comes too late: it may neither ask for confirmation nor
    // make the study end, and count, a second time.
    app.Tap("BottomPanel/SkipButton");
    EXPECT_EQ(app.popupName(), "");
    StepUntilView("Groceries1EndView");
    EXPECT_NEAR(app.time(), 36.1, 0.1);
    EXPECT_EQ(GamesManager::Instance().dailyTestProgress(), 1);
    // The five minutes belong to practice; a study for the daily test does not start them.
    EXPECT_FALSE(GroceriesTimer::Instance().isRunning());

    app.Restart();
    EXPECT_TRUE(Prefs().HasKey("GroceriesDailyTest"));
    // A day later the list of the daily test has lapsed, while the practice list is still there.
    app.Restart(24 * 3600);
    EXPECT_FALSE(Prefs().HasKey("GroceriesDailyTest"));
    EXPECT_EQ(Prefs().GetString("GroceriesPractice"), LIST);
}

// While the list waits for its recall, its instructions cannot start the game, and their Start button
// shows a lock besides being greyed.
TEST_F(GroceriesTest, TheInstructionsOfAListThatWaitsShowALockedStart)
{
    app.SelectGame("Groceries");
    GroceriesManager::Instance().PrepareNewGame();
    GroceriesManager::Instance().ScheduleGame();
    const auto lastPage = [&] {
        Open("GameInstructionsView");
        // Turns pages until the last one, which alone has the Start button, so the number of pages
        // does not matter.
        while (!app.Shows("BottomPanel/StartButton"))
            TapAndSettle("BottomPanel/NextButton");
    };
    lastPage();
    EXPECT_FALSE(app.Find<Button>("BottomPanel/StartButton")->interactable());
    EXPECT_TRUE(app.Shows("BottomPanel/StartButton/Icon"));
    EXPECT_EQ(Property(app.Find("BottomPanel/StartButton/Icon"), "name"), "Lock");
    // And what is seen is heard.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(app.Find("BottomPanel/StartButton"))
                  ->text(QAccessible::Description),
              "Op slot");

    // The wait passes while the app is suspended. The instructions are then opened afresh, and the
    // lock must be gone.
    app.Suspend(GroceriesManager::MEMORIZATION_DURATION + 1);
    lastPage();
    EXPECT_TRUE(app.Find<Button>("BottomPanel/StartButton")->interactable());
    EXPECT_FALSE(app.Shows("BottomPanel/StartButton/Icon"));
}

// A practice list that waits for its recall has nothing to do with the daily test's own list: the
// test's instructions still lead to its study.
TEST_F(GroceriesTest, APracticeListThatWaitsDoesNotHoldUpTheDailyStudy)
{
    app.SelectGame("Groceries");
    GroceriesManager::Instance().PrepareNewGame();
    GroceriesManager::Instance().ScheduleGame();
    // Without a running wait the rest of the test would prove nothing.
    ASSERT_TRUE(GroceriesTimer::Instance().isRunning());

    GamesManager& games = GamesManager::Instance();
    games.setInDailyTest(true);
    games.PrepareDailyTest();
    ASSERT_EQ(games.dueDailyTestGame()->id(), "Groceries");
    Open("GameInstructionsView");
    TapAndSettle("BottomPanel/NextButton");
    app.Tap("BottomPanel/StartButton");
    app.Step(1);
    EXPECT_EQ(app.viewName(), "CountDownView");
}

TEST_F(GroceriesTest, StudyingALostDailyListAgainDoesNotCountAsItsRecall)
{
    GamesManager& games = GamesManager::Instance();
    games.PrepareDailyTest();
    // Puts the test at its later step, the recall, with no list stored for it. The game then has
    // to study again.
    games.setDailyTestProgress(4);
    games.setInDailyTest(true);
    StartGame("Groceries", 1);
    StepUntilView("Groceries1EndView");
    // A first study moves the progress from 0 to 1. This one must leave it at 4, so that the
    // recall is still to come, now with a stored list.
    EXPECT_EQ(games.dailyTestProgress(), 4);
    EXPECT_TRUE(Prefs().HasKey("GroceriesDailyTest"));
}

TEST_F(GroceriesTest, AHalfTypedWordSurvivesPopupsButNotTheGame)
{
    StartRecall();
    app.Settle();
    app.Type("Pr");
    // The first step back opens a popup over the field and the second closes it. The word must
    // then go on where it stopped.
    BackAndSettle();
    BackAndSettle();
    app.Type("ui");
    TapAndSettle("SkipButton");
    TapAndSettle("ButtonsPanel/CancelButton");
    app.Type("men");
    EXPECT_EQ(app.Text("InputField"), "Pruimen");

    // The second would be taken for the druiven.
    app.Key(Qt::Key_Return);
    app.Key(Qt::Key_Return);
    // One answer, not two: the second Return gave no further point.
    EXPECT_EQ(GamesManager::Instance().gameResults().correctAnswersAmount, 1);

    TapAndSettle("SkipButton");
    app.Step(1);
    BackAndSettle();
    app.Type("Ka");
    EXPECT_EQ(app.Text("InputField"), "Ka");
    // A new game starts with an empty field, although "Ka" was never sent.
    StartRecall();
    EXPECT_EQ(app.Text("InputField"), "");
}

TEST_F(GroceriesTest, ANameInTheLastMomentKeepsItsTickAndTheQuestionCloses)
{
    StartRecall();
    app.Step(59.8);
    Answer(app, "kaas");
    // Tapped as time runs out. The question must not stay open over the closed game, nor keep the
    // screen locked.
    app.Tap("SkipButton");
    app.Step(2);
    EXPECT_EQ(app.popupName(), "");
    EXPECT_FALSE(app.locked());
    EXPECT_TRUE(app.Shows(Slot(1) + "/Panel1/IconCorrect"));
    // The name in slot 0 was not given, so the end of the time marks it wrong.
    EXPECT_TRUE(app.Shows(Slot(0) + "/Panel1/IconIncorrect"));
    StepUntilView("GameEndView");
    EXPECT_EQ(GamesManager::Instance().gameResults().totalScore(), 200);
    // A recall uses up its list, also when names were missed.
    EXPECT_FALSE(rules().HasScheduledGame());
}

TEST_F(GroceriesTest, AQuestionAskedDuringTheLastFeedbackDoesNotReachTheEndScreen)
{
    StartRecall();
    // Not the order of the list, as names may be given in any order.
    for (const char* name : {"melk", "kaas", "druiven", "pruimen"}) {
        WaitForField(app);
        Answer(app, name);
    }
    app.Tap("SkipButton");
    // The question is open while the last feedback still runs, and nobody answers it. The end of
    // the game has to close it.
    ASSERT_EQ(app.popupName(), "ConfirmPopup");
    StepUntilView("GameEndView");
    EXPECT_EQ(app.popupName(), "");
}

} // namespace

QStringList StudyGroceries(Harness& app)
{
    app.StepUntil([&] { return app.Shows("BottomPanel/SkipButton"); });
    QStringList names;
    // The count of names read so far is the number of the next slot, so the loop stops at the
    // first slot that is not shown. This must happen before the skip, which leaves the list.
    while (app.Shows(Slot(names.size())))
        names.append(app.Text(Slot(names.size()) + "/Panel2/NameText"));
    Skip(app, "BottomPanel/SkipButton");
    app.StepUntil([&] { return app.viewName() == "Groceries1EndView"; });
    return names;
}

void RecallGroceries(Harness& app, QStringList names, Answers answers)
{
    // One name that is on no list stands for a wrong recall. It closes no slot, so the game has to
    // be ended with the skip button below, while a full recall ends by itself.
    if (answers == Answers::AllWrong)
        names = QStringList{"fietsbel"};
    for (const QString& name : names) {
        // The field is closed during the feedback on a name, so each name waits until it takes
        // taps again.
        WaitForField(app);
        app.Step(THINKING_TIME);
        Answer(app, name);
    }
    if (answers == Answers::AllWrong)
        Skip(app, "SkipButton");
}

void PlayGroceries(Harness& app, Answers answers)
{
    const QStringList names = StudyGroceries(app);
    // Passes the five minutes in one go. Without it the list would still be waiting, and the
    // recall could not start.
    app.Suspend(GroceriesManager::MEMORIZATION_DURATION);
    app.Show("CountDownView");
    RecallGroceries(app, names, answers);
}

} // namespace zintari
