#include "platform/desktop/Mixer.h"

#include <QDir>
#include <gmock/gmock.h>

namespace zintari {

namespace {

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
    paused.Play(1, "Click", false);
    MixSeconds(paused, 1);
    EXPECT_TRUE(paused.isSilent());
    paused.SetPaused(0, false);

    EXPECT_TRUE(MixSeconds(paused, 2) == MixSeconds(straight, 2));
    EXPECT_FALSE(paused.isSilent());
}

TEST(MixerTest, TheLimiterLeavesQuietSumsAndRoundsOffLoudOnes)
{
    for (const double quiet : {0.0, 1.0, -1.0, 1200.0, -8000.0, 16000.0, -22900.0})
        EXPECT_EQ(Mixer::Limit(quiet), quiet);
    for (const double loud : {24000.0, -30000.0, 33000.0, -40000.0, 70000.0, -250000.0, 1e9}) {
        const qint16 limited = Mixer::Limit(loud);
        EXPECT_LT(std::abs(limited), std::abs(loud)) << loud;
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
        EXPECT_NEAR(slope, lastSlope, 0.05) << sum;
        lastSlope = slope;
    }
}

} // namespace

} // namespace zintari
