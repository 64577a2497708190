/*
 * Checks the game timer's limit, ticks and restarts, the two displays that follow it, and that
 * stored audio settings hold after a restart. The timer and the audio manager are singletons, so
 * each test sets the limit and the ticking it needs before it starts the clock. Ticks are read
 * back from the recording of the sounds played.
 */
#include "framework/Settings.h"
#include "framework/audio/AudioManager.h"
#include "framework/timer/Timer.h"
#include "framework/timer/TimerDisplays.h"
#include "support/AppTest.h"
#include "support/InlineLayout.h"

#include <QSignalSpy>

namespace zintari {

namespace {

using TimerTest = AppTest;

TEST_F(TimerTest, TicksEachSecondAndTimesOutOnceAtExactlyItsLimit)
{
    Timer& timer = Timer::Instance();
    const QSignalSpy timeouts(&timer, &Timer::OnTimerTimedOut);
    AudioManager::Instance().ToggleTimerTick(true);
    timer.SetTimerProperties(3.5, true);
    timer.StartTimer(true);
    app.Step(2);
    timer.StopTimer();
    app.Step(10);
    // Passing false goes on from the 2 seconds already counted. The 10 seconds while stopped do
    // not count, so 1.4 more make 3.4, just under the limit.
    timer.StartTimer(false);
    app.Step(1.4);
    EXPECT_EQ(timeouts.size(), 0);
    app.Step(5);
    EXPECT_EQ(timeouts.size(), 1);
    // The step ran well past the limit, yet the elapsed time stops exactly on it. Seconds 1, 2 and
    // 3 ticked.
    EXPECT_EQ(timer.elapsedTime(), 3.5);
    EXPECT_EQ(app.recording().sounds, QStringList(3, "TimerTick"));

    // A limit of 0 means none: 100 seconds pass without another timeout, and the remaining time
    // reads 0.
    timer.SetTimerProperties(0, true);
    timer.StartTimer(true);
    app.Step(100);
    EXPECT_EQ(timeouts.size(), 1);
    EXPECT_EQ(timer.remainingTime(), 0);
}

TEST_F(TimerTest, TickingSwitchedOnInTheFrameOfANewSecondHearsThatSecond)
{
    Timer& timer = Timer::Instance();
    timer.SetTimerProperties(0, true);
    timer.StartTimer(true);
    Engine::Current().scheduler().After(&timer, 2, [] { AudioManager::Instance().ToggleTimerTick(true); });
    app.Step(3.5);
    EXPECT_EQ(app.recording().SoundTimes("TimerTick", 0), QList<double>({2, 3}));
}

// A question's clock ticks at each whole second that has passed, after a restart too: the seconds of the
// question before are not counted again as new ones.
TEST_F(TimerTest, ARestartTicksOnlyAfterItsFirstSecond)
{
    Timer& timer = Timer::Instance();
    AudioManager::Instance().ToggleTimerTick(true);
    for (const bool resetByProperties : {false, true}) {
        SCOPED_TRACE(resetByProperties ? "reset by its properties" : "reset by its start");
        timer.SetTimerProperties(10, true);
        timer.StartTimer(true);
        app.Step(2.5);
        timer.StopTimer();
        const double restart = app.time();
        if (resetByProperties)
            timer.SetTimerProperties(10, true);
        timer.StartTimer(true);
        app.Step(1.5);
        // Times are given relative to the restart. In 1.5 seconds just one whole second passes,
        // and the tolerance allows for a frame.
        EXPECT_THAT(app.recording().SoundTimes("TimerTick", restart),
                    testing::ElementsAre(testing::DoubleNear(1, 0.02)));
    }
}

TEST_F(TimerTest, TheDisplaysFollowUntilHiddenHoweverOftenTheyWereShown)
{
    auto* text = MakeItem<TimerItem>("TimerLabel {}");
    auto* bar = MakeItem<TimeBarItem>("TimeBar { width: 1000 }");
    text->Init(TimerItem::TimerType::ELAPSED);
    bar->Init(TimeBarItem::TimerType::REMAINING);
    text->Show();
    bar->Show();
    // Shown twice on purpose: the single Hide below must undo both.
    bar->Show();
    Timer::Instance().SetTimerProperties(100, true);
    Timer::Instance().StartTimer(true);
    app.Step(75.2);
    // Elapsed time is rounded up to whole seconds, so 75.2 shows as 76.
    EXPECT_EQ(TextOf(text->Find("TimerText")), "01:16");

    text->ToggleDisplay(false);
    bar->Hide();
    app.Step(5);
    EXPECT_EQ(TextOf(text->Find("TimerText")), "");
    // 24.8 of 100 seconds were left when the bar was hidden, which is 248 of its 1000. Had it gone
    // on following, it would be near 198.
    EXPECT_NEAR(bar->Find("Fill")->width(), 248, 0.1);
}

using AudioTest = AppTest;

TEST_F(AudioTest, WithSoundStoredAsOffNothingStarts)
{
    // The setting is stored before the restart, so the new run has to read it back.
    Settings::setAudioEnabled(false);
    app.Restart();
    StartGame("Memory", 1);
    app.Step(20);
    EXPECT_THAT(app.recording().sounds, testing::IsEmpty());
    EXPECT_EQ(app.recording().music, Recording::Music::Stopped);
}

} // namespace

} // namespace zintari
