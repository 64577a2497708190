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

} // namespace

} // namespace zintari
