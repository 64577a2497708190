#include "platform/desktop/DesktopAudio.h"

#include <QAudioSink>
#include <QMediaDevices>

namespace zintari {

namespace {

constexpr int FEED_INTERVAL_MS = 15;
constexpr int BUFFER_MS = 90;
// Long enough to keep the device open from one tap to the next.
constexpr int CLOSE_AFTER_SILENCE_MS = 4000;
constexpr int REOPEN_AFTER_LOSS_MS = 500;

} // namespace

DesktopAudio::DesktopAudio()
{
    _feeder.setInterval(FEED_INTERVAL_MS);
    _feeder.callOnTimeout([this] { Feed(); });
    _reopener.setSingleShot(true);
    _reopener.setInterval(REOPEN_AFTER_LOSS_MS);
    _reopener.callOnTimeout([this] {
        if (!_suspended && !_mixer.isSilent() && !OpenDevice())
            _reopener.start();
    });
}

DesktopAudio::~DesktopAudio() = default;

void DesktopAudio::Play(int player, const QString& clip, bool loop)
{
    if (OpenDevice())
        _mixer.Play(player, clip, loop);
}

void DesktopAudio::Stop(int player)
{
    _mixer.Stop(player);
}

void DesktopAudio::SetPaused(int player, bool paused)
{
    _mixer.SetPaused(player, paused);
    if (!_mixer.isSilent())
        OpenDevice();
}

void DesktopAudio::SetSuspended(bool suspended)
{
    _suspended = suspended;
    if (suspended)
        CloseDevice();
    else if (!_mixer.isSilent())
        OpenDevice();
}

bool DesktopAudio::OpenDevice()
{
    _sinceLastSound.start();
    if (_stream || _suspended)
        return true;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return false;

    QAudioFormat format;
    format.setSampleRate(Mixer::SAMPLE_RATE);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    _sink = std::make_unique<QAudioSink>(device, format);
    _sink->setBufferSize(format.bytesForDuration(BUFFER_MS * 1000));
    _stream = _sink->start();
    if (_stream)
        _feeder.start();
    return _stream != nullptr;
}

void DesktopAudio::CloseDevice()
{
    _feeder.stop();
    _stream = nullptr;
    _sink.reset();
}

void DesktopAudio::Feed()
{
    if (!_mixer.isSilent())
        _sinceLastSound.start();
    if (_sinceLastSound.hasExpired(CLOSE_AFTER_SILENCE_MS)) {
        CloseDevice();
        return;
    }
    // The stream ended under us, as when the sound server stops, or its device went away, as when a
    // headset is pulled out, which the sink tells only by having no room at all: what plays goes on as
    // soon as there is a device again.
    const qsizetype room = _sink->bytesFree();
    if (_sink->state() == QAudio::StoppedState || room < 0) {
        CloseDevice();
        _reopener.start();
        return;
    }
    std::vector<qint16> samples(static_cast<std::size_t>(room) / sizeof(qint16));
    if (samples.empty())
        return;
    _mixer.Mix(samples);
    _stream->write(reinterpret_cast<const char*>(samples.data()),
                   std::ssize(samples) * qint64{sizeof(qint16)});
}

} // namespace zintari
