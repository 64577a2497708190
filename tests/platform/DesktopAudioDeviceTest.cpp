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

// The headset is pulled out for a moment, or stays out for a while: the app keeps trying to open a device,
// but neither floods the log nor spins while there is none, and the music comes back with the headset.
TEST_F(DesktopAudioDeviceTest, MusicComesBackWhenTheHeadsetIsPluggedInAgain)
{
    for (const int outForMs : {1000, 6000}) {
        SCOPED_TRACE(outForMs);
        {
            // The sound system says once that the stream has gone.
            const CaughtWarnings caught;
            const Unplugged unplugged;
            RunFor(outForMs);
            EXPECT_LE(caught.messages.size(), 1) << qPrintable(caught.messages.join('\n'));
        }
        RunFor(1500);
        // The loop is still playing in the mixer, so it should be heard again.
        EXPECT_EQ(PlayingStreams(), 1);
    }
}

TEST_F(DesktopAudioDeviceTest, AStalledFrameDoesNotSilenceTheMusic)
{
    // A frame that takes a second on a busy machine: the feeder gets no turn.
    QThread::msleep(1000);
    RunFor(1500);
    EXPECT_EQ(PlayingStreams(), 1);
}

// The app goes to the background while the headset is out, and comes back after it was plugged in.
TEST_F(DesktopAudioDeviceTest, MusicComesBackAfterTheBackgroundWhenTheHeadsetWasPluggedInMeanwhile)
{
    {
        const CaughtWarnings caught;
        const Unplugged unplugged;
        RunFor(1000);
        audio.SetSuspended(true);
        RunFor(1000);
    }
    RunFor(500);
    EXPECT_EQ(PlayingStreams(), 0);
    audio.SetSuspended(false);
    RunFor(1000);
    EXPECT_EQ(PlayingStreams(), 1);
}

// The sound server ends while the music plays and comes back, as when it is restarted after an update.
// It ends the tests' own sound server, so it runs only when asked for, last.
TEST_F(DesktopAudioDeviceTest, MusicComesBackWhenTheSoundServerIsBack)
{
    if (qEnvironmentVariableIsEmpty("ZINTARI_END_SOUND_SERVER"))
        GTEST_SKIP() << "asked not to end the sound server";
    const QString socket = qEnvironmentVariable("PULSE_SERVER").remove("unix:");
    qint64 pid = 0;
    {
        const CaughtWarnings caught;
        Control({"exit"});
        RunFor(1000);
        ASSERT_TRUE(
            QProcess::startDetached("pulseaudio",
                                    {"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "-L",
                                     "module-native-protocol-unix socket=" + socket + " auth-anonymous=1",
                                     "-L", "module-null-sink sink_name=headset"},
                                    {}, &pid));
        RunFor(4000);
    }
    const int streams = PlayingStreams();
    {
        // The stream is closed before the sound server that plays it ends, or the sound system reports
        // the end of its connection.
        const CaughtWarnings caught;
        audio.SetSuspended(true);
        QProcess::execute("kill", {QString::number(pid)});
        RunFor(500);
    }
    EXPECT_EQ(streams, 1) << "the music stays silent";
}

} // namespace

} // namespace zintari
