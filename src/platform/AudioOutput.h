#pragma once

#include <QString>

namespace zintari {

/// A row of numbered players that sound together. A clip is named as its file in assets/sounds.
class AudioOutput
{
public:
    virtual ~AudioOutput() = default;

    /// Starts the clip from its beginning, cutting off what that player was playing.
    virtual void Play(int player, const QString& clip, bool loop) = 0;
    virtual void Stop(int player) = 0;
    virtual void SetPaused(int player, bool paused) = 0;
    /// Holds all players where they are while the app is in the background.
    virtual void SetSuspended(bool suspended) = 0;
};

} // namespace zintari
