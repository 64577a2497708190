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
    /// A sound that stops or pauses fades out over so many samples (5 ms), and one that resumes fades
    /// in again, so that neither clicks.
    static constexpr int FADE_SAMPLES = SAMPLE_RATE / 200;

    /// Starts a clip on a player; what the player was playing fades out, as on `Stop`.
    void Play(int player, const QString& clip, bool loop);
    void Stop(int player);
    /// A paused sound goes on, once it is resumed, where it was paused.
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
        double pausedAt = 0;
        /// Its loudness in steps from 0 to `FADE_SAMPLES`: falling while paused, rising otherwise.
        int level = FADE_SAMPLES;

        bool ended() const { return position >= static_cast<double>(clip->samples.size()); }
        bool silent() const { return ended() || (paused && level == 0); }
        double NextSample();
    };

    static Clip Load(const QString& name);

    std::map<QString, Clip> _clips;
    std::map<int, Voice> _voices;
    /// Stopped voices, until they have faded out.
    std::vector<Voice> _stopped;
};

} // namespace zintari
