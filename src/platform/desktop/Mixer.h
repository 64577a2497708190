#pragma once

#include <QHash>
#include <QString>

#include <map>
#include <span>
#include <vector>

namespace zintari {

/// Adds up the clips of several players into one mono stream.
class Mixer
{
public:
    static constexpr int SAMPLE_RATE = 44100;

    void Play(int player, const QString& clip, bool loop);
    void Stop(int player) { _voices.erase(player); }
    void SetPaused(int player, bool paused);

    bool isSilent() const;
    /// Fills `out` with the next samples.
    void Mix(std::span<qint16> out);

    /// One sample of the players' sum. Up to the loudest that a single clip peaks it passes unchanged;
    /// louder, it bends smoothly towards full scale without reaching it, so that a loud moment is
    /// rounded off instead of cut flat.
    static qint16 Limit(double sum);

private:
    struct Clip
    {
        std::vector<qint16> samples;
        int sampleRate = SAMPLE_RATE;
    };

    struct Voice
    {
        const Clip* clip = nullptr;
        bool loop = false;
        bool paused = false;
        double position = 0;

        bool ended() const { return position >= static_cast<double>(clip->samples.size()); }
        double NextSample();
    };

    static Clip Load(const QString& name);

    std::map<QString, Clip> _clips;
    std::map<int, Voice> _voices;
};

} // namespace zintari
