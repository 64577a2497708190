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
    if (!_clips.contains(clip))
        _clips.emplace(clip, Load(clip));
    _voices[player] = Voice{&_clips.at(clip), loop};
}

void Mixer::SetPaused(int player, bool paused)
{
    if (const auto voice = _voices.find(player); voice != _voices.end())
        voice->second.paused = paused;
}

bool Mixer::isSilent() const
{
    return std::ranges::all_of(_voices,
                               [](const auto& entry) { return entry.second.paused || entry.second.ended(); });
}

void Mixer::Mix(std::span<qint16> out)
{
    for (qint16& sample : out) {
        double sum = 0;
        for (auto& [player, voice] : _voices)
            sum += voice.NextSample();
        sample = Limit(sum);
    }
}

qint16 Mixer::Limit(double sum)
{
    const double size = std::abs(sum);
    if (size <= KNEE)
        return static_cast<qint16>(std::lround(sum));
    // Its slope is 1 at the knee, as below it, and falls off towards 0.
    const double bent = KNEE + (FULL_SCALE - KNEE) * std::tanh((size - KNEE) / (FULL_SCALE - KNEE));
    return static_cast<qint16>(std::lround(std::copysign(bent, sum)));
}

double Mixer::Voice::NextSample()
{
    if (paused || ended())
        return 0;
    const std::vector<qint16>& samples = clip->samples;
    const auto index = static_cast<size_t>(position);
    const double sample =
        std::lerp(samples[index], samples[(index + 1) % samples.size()], position - std::floor(position));
    position += static_cast<double>(clip->sampleRate) / SAMPLE_RATE;
    if (loop && ended())
        position -= static_cast<double>(samples.size());
    return sample;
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
