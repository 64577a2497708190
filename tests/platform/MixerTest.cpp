/*
 * Plays the app's sounds through Mixer and judges the samples it produces, without any sound
 * device. Time passes for a mixer only as samples are asked of it, so the tests move it on by
 * exact amounts and can compare two mixers sample by sample. They cover the loudness of the clips,
 * loops that pause, the fades that avoid clicks, and the limiter that keeps loud sums in range.
 */
#include "platform/desktop/Mixer.h"

#include <QDir>
#include <gmock/gmock.h>

namespace zintari {

namespace {

// Moves the mixer on by this much sound and returns it; a fraction of a sample is dropped.
std::vector<qint16> MixSeconds(Mixer& mixer, double seconds)
{
    std::vector<qint16> samples(static_cast<size_t>(seconds * Mixer::SAMPLE_RATE));
    mixer.Mix(samples);
    return samples;
}

TEST(MixerTest, AllThirteenClipsSound)
{
    const QFileInfoList clips = QDir(":/assets/sounds").entryInfoList();
    EXPECT_EQ(clips.size(), 13);
    for (const QFileInfo& clip : clips) {
        // A fresh mixer for each clip, so that the tail of one does not count towards the peak of
        // the next.
        Mixer mixer;
        mixer.Play(0, clip.baseName(), false);
        EXPECT_THAT(std::ranges::max(MixSeconds(mixer, 2)),
                    testing::AllOf(testing::Gt(1000), testing::Lt(30000)))
            << qPrintable(clip.baseName());
    }
}

TEST(MixerTest, APausedLoopGoesOnWhereItWasAndNeverEnds)
{
    Mixer straight;
    straight.Play(0, "Correct", true);
    MixSeconds(straight, 0.1);

    Mixer paused;
    paused.Play(0, "Correct", true);
    MixSeconds(paused, 0.1);
    paused.SetPaused(0, true);
    // Another channel goes on while channel 0 is paused. The mixer is silent after this second
    // only if the click has ended and the paused loop does not count as sounding.
    paused.Play(1, "Click", false);
    MixSeconds(paused, 1);
    EXPECT_TRUE(paused.isSilent());
    paused.SetPaused(0, false);

    // Once it has faded in again, it sounds as if it had never paused.
    const std::vector<qint16> resumed = MixSeconds(paused, 2);
    const std::vector<qint16> unbroken = MixSeconds(straight, 2);
    EXPECT_EQ(resumed.front(), 0) << "it fades in";
    EXPECT_TRUE(std::ranges::equal(std::span(resumed).subspan(Mixer::FADE_SAMPLES),
                                   std::span(unbroken).subspan(Mixer::FADE_SAMPLES)));
    EXPECT_FALSE(paused.isSilent());
}

// Cut off at a loud sample, a sound would drop to silence at once: a click.
TEST(MixerTest, AStoppedReplacedOrPausedSoundFadesOut)
{
    enum class End { Stopped, Replaced, Paused };
    for (const End end : {End::Stopped, End::Replaced, End::Paused}) {
        Mixer mixer;
        mixer.Play(0, "MusicThinking", true);
        qint16 last = 0;
        // Mixes one sample at a time, so that the sound is cut off exactly at a loud sample, with
        // `last` as the level it had there.
        while (std::abs(last) < 3000)
            mixer.Mix(std::span(&last, 1));
        if (end == End::Stopped)
            mixer.Stop(0);
        else if (end == End::Replaced)
            mixer.Play(0, "LetterIn", false);
        else
            mixer.SetPaused(0, true);

        const std::vector<qint16> after = MixSeconds(mixer, 0.01);
        EXPECT_LT(std::abs(after[0] - last), std::abs(last) / 4) << static_cast<int>(end);
        // After a replacement the new sound goes on, so only the other two ends lead to silence.
        if (end != End::Replaced) {
            EXPECT_THAT(std::span(after).subspan(Mixer::FADE_SAMPLES), testing::Each(0));
            EXPECT_TRUE(mixer.isSilent());
        }
    }
}

TEST(MixerTest, TheLimiterLeavesQuietSumsAndRoundsOffLoudOnes)
{
    for (const double quiet : {0.0, 1.0, -1.0, 1200.0, -8000.0, 16000.0, -22900.0})
        EXPECT_EQ(Mixer::Limit(quiet), quiet);
    for (const double loud : {24000.0, -30000.0, 33000.0, -40000.0, 70000.0, -250000.0, 1e9}) {
        const qint16 limited = Mixer::Limit(loud);
        EXPECT_LT(std::abs(limited), std::abs(loud)) << loud;
        // Sums up to 22900 pass unchanged, so a louder one has to come out above that, or it would
        // sound softer than a quieter sum.
        EXPECT_GT(std::abs(limited), 22900) << loud;
        EXPECT_EQ(limited > 0, loud > 0) << loud;
    }

    // Through the whole range it only rises, and its slope changes by little from step to step: a
    // clamp would turn from 1 to 0 at once.
    constexpr double STEP = 256;
    const auto slopeAt = [](double sum) { return (Mixer::Limit(sum + STEP) - Mixer::Limit(sum)) / STEP; };
    double lastSlope = slopeAt(-200000);
    for (double sum = -200000; sum < 200000; sum += STEP) {
        const double slope = slopeAt(sum);
        EXPECT_GE(slope, 0) << sum;
        // The slope may change by at most 0.05 over a step of 256.
        EXPECT_NEAR(slope, lastSlope, 0.05) << sum;
        lastSlope = slope;
    }
}

} // namespace

} // namespace zintari
