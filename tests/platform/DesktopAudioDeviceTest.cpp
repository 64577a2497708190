#include "platform/desktop/DesktopAudio.h"
#include "support/Warnings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <gmock/gmock.h>

namespace zintari {

namespace {

// These run against a real sound server, named by PULSE_SERVER, whose output "headset" can be
// unplugged and plugged in again.
QString Control(const QStringList& arguments)
{
    QProcess pactl;
    pactl.start("pactl", arguments);
    pactl.waitForFinished();
    return QString::fromUtf8(pactl.readAllStandardOutput()).trimmed();
}

void RunFor(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!timer.hasExpired(ms)) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
}

int PlayingStreams()
{
    return static_cast<int>(Control({"list", "short", "sink-inputs"}).split('\n', Qt::SkipEmptyParts).size());
}

void Unplug()
{
    Control({"unload-module", "module-null-sink"});
}

void PlugIn()
{
    Control({"load-module", "module-null-sink", "sink_name=headset"});
    Control({"set-default-sink", "headset"});
}

/// Plugs the headset in again however the test ends, so that the next one finds it.
struct Unplugged
{
    Unplugged() { Unplug(); }
    ~Unplugged()
    {
        if (Control({"list", "short", "sinks"}).isEmpty())
            PlugIn();
    }
};

/// Music playing through the sound server.
class DesktopAudioDeviceTest : public testing::Test
{
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("PULSE_SERVER"))
            GTEST_SKIP() << "no sound server of the tests' own";
        audio.Play(0, "MusicThinking", true);
        RunFor(500);
        ASSERT_EQ(PlayingStreams(), 1);
    }

    DesktopAudio audio;
};

TEST_F(DesktopAudioDeviceTest, MusicComesBackWhenTheHeadsetIsPluggedInAgain)
{

    {
        // The sound system says once that the stream has gone.
        const CaughtWarnings caught;
        const Unplugged unplugged;
        RunFor(1000);
        EXPECT_LE(caught.messages.size(), 1) << qPrintable(caught.messages.join('\n'));
    }
    RunFor(1500);
    // The loop is still playing in the mixer, so it should be heard again.
    EXPECT_EQ(PlayingStreams(), 1);
}

TEST_F(DesktopAudioDeviceTest, AStalledFrameDoesNotSilenceTheMusic)
{
    // A frame that takes a second on a busy machine: the feeder gets no turn.
    QThread::msleep(1000);
    RunFor(1500);
    EXPECT_EQ(PlayingStreams(), 1);
}

} // namespace

} // namespace zintari
