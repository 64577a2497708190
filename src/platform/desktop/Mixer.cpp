/*
 * Sums the voices of all players sample by sample: each voice is read from its clip at the clip's
 * own rate and scaled by its fade, and the total is then limited to 16 bits. Clips load on first
 * use and stay cached, because voices point into that map. A stopped voice moves to a separate
 * list to play out its fade, which frees its player at once.
 */
#include "platform/desktop/Mixer.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace zintari {

namespace {

constexpr double FULL_SCALE = 32767;
// Every clip peaks below 0.7 of full scale.
constexpr double KNEE = 0.7 * FULL_SCALE;

} // namespace

void Mixer::Play(int player, const QString& clip, bool loop)
{
    // A clip that fails to load is cached too, as an empty one: it is reported once and then plays
    // as silence, since position 0 is already its end.
    if (!_clips.contains(clip))
        _clips.emplace(clip, Load(clip));
    // Must come first: emplace leaves an existing entry as it is, so the new clip would not start.
    Stop(player);
    _voices.emplace(player, Voice{&_clips.at(clip), loop});
}

void Mixer::Stop(int player)
{
    const auto voice = _voices.find(player);
    if (voice == _voices.end())
        return;
    // Set before silent() is asked: a voice resumed but not yet mixed has level 0 and counts as
    // silent only while paused.
    voice->second.paused = true;
    if (!voice->second.silent())
        _stopped.push_back(voice->second);
    _voices.erase(voice);
}

void Mixer::SetPaused(int player, bool paused)
{
    const auto voice = _voices.find(player);
    if (voice == _voices.end() || voice->second.paused == paused)
        return;
    voice->second.paused = paused;
    if (paused)
        voice->second.pausedAt = voice->second.position;
}

bool Mixer::isSilent() const
{
    return _stopped.empty() &&
           std::ranges::all_of(_voices, [](const auto& entry) { return entry.second.silent(); });
}

void Mixer::Mix(std::span<qint16> out)
{
    for (qint16& sample : out) {
        double sum = 0;
        for (auto& [player, voice] : _voices)
            sum += voice.NextSample();
        for (Voice& voice : _stopped)
            sum += voice.NextSample();
        std::erase_if(_stopped, [](const Voice& voice) { return voice.silent(); });
        sample = Limit(sum);
    }
}

qint16 Mixer::Limit(double sum)
{
    // A sum of 32767 lies 9830.1 above the knee of 22936.9, exactly one span, so tanh(1) = 0.7616
    // brings it to 30423.
    const double size = std::abs(sum);
    if (size <= KNEE)
        return static_cast<qint16>(std::lround(sum));
    // Its slope is 1 at the knee, as below it, and falls off towards 0.
    const double bent = KNEE + (FULL_SCALE - KNEE) * std::tanh((size - KNEE) / (FULL_SCALE - KNEE));
    return static_cast<qint16>(std::lround(std::copysign(bent, sum)));
}

double Mixer::Voice::NextSample()
{
    if (silent())
        return 0;
    const std::vector<qint16>& samples = clip->samples;
    const auto index = static_cast<size_t>(position);
    const double sample =
        std::lerp(samples[index], samples[(index + 1) % samples.size()], position - std::floor(position));
    // A 22050 Hz clip moves on by 0.5 for each output sample, so every second one is interpolated
    // halfway.
    position += static_cast<double>(clip->sampleRate) / SAMPLE_RATE;
    // Subtracting the length keeps the fraction: in a loop of 100 samples, 100.5 becomes 0.5.
    if (loop && ended())
        position -= static_cast<double>(samples.size());

    const double gain = static_cast<double>(level) / FADE_SAMPLES;
    if (!paused)
        level = std::min(level + 1, FADE_SAMPLES);
    else if (--level == 0)
        position = pausedAt; // What faded out is heard again as it fades in.
    return sample * gain;
}

// The clips are our own, all with the plain header of 16-bit mono PCM.
Mixer::Clip Mixer::Load(const QString& name)
{
    constexpr qsizetype SAMPLE_RATE_OFFSET = 24;
    constexpr qsizetype HEADER_SIZE = 44;

    QFile file(":/assets/sounds/" + name + ".wav");
    const QByteArray bytes = file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
    if (bytes.size() < HEADER_SIZE) {
        qCritical("There is no sound \"%s\".", qUtf8Printable(name));
        return {};
    }
    Clip clip;
    clip.sampleRate = qFromLittleEndian<qint32>(bytes.constData() + SAMPLE_RATE_OFFSET);
    clip.samples.resize((bytes.size() - HEADER_SIZE) / sizeof(qint16));
    qFromLittleEndian<qint16>(bytes.constData() + HEADER_SIZE, std::ssize(clip.samples), clip.samples.data());
    return clip;
}

} // namespace zintari
