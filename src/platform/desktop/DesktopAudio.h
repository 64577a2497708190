#pragma once

#include "platform/AudioOutput.h"
#include "platform/desktop/Mixer.h"

#include <QElapsedTimer>
#include <QTimer>

#include <memory>

class QAudioSink;

namespace zintari {

/// Plays through the default audio device, which it holds only while there is something to hear.
/// Without a device it stays silent; when its device goes away, it plays on once there is one again.
class DesktopAudio final : public AudioOutput
{
public:
    DesktopAudio();
    ~DesktopAudio() override;

    void Play(int player, const QString& clip, bool loop) override;
    void Stop(int player) override;
    void SetPaused(int player, bool paused) override;
    void SetSuspended(bool suspended) override;

private:
    bool OpenDevice();
    void CloseDevice();
    void Feed();

    Mixer _mixer;
    std::unique_ptr<QAudioSink> _sink;
    QIODevice* _stream = nullptr;
    QTimer _feeder;
    QTimer _reopener;
    QElapsedTimer _sinceLastSound;
    bool _suspended = false;
};

} // namespace zintari
