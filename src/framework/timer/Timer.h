#pragma once

#include "framework/Singleton.h"

namespace zintari {

/// The one game timer, shared by all games. It runs on the game clock.
class Timer final : public Singleton<Timer>
{
    Q_OBJECT

public:
    void Init() override;

    /// A `maxDuration` of 0 means no limit.
    void SetTimerProperties(float maxDuration, bool resetAndStop);
    void StartTimer(bool reset);
    void StopTimer() { _isRunning = false; }

    bool isRunning() const { return _isRunning; }
    float maxTimerDuration() const { return _maxTimerDuration; }
    float elapsedTime() const { return static_cast<float>(_elapsedTime); }
    float remainingTime() const { return _maxTimerDuration > 0 ? _maxTimerDuration - elapsedTime() : 0; }

signals:
    /// Every frame in which the timer runs.
    void OnTimerTimeChanged();
    void OnTimerSecondsChanged();
    void OnTimerTimedOut();

private:
    void Reset();
    void Update();
    void TellSeconds();

    float _maxTimerDuration = 0;
    double _elapsedTime = 0;
    int _lastElapsedTimeInSeconds = 0;
    bool _isRunning = false;
    /// The timer ran on in this frame and has yet to compare its whole seconds.
    bool _secondsToTell = false;
};

/// A time rounded up to whole seconds, as MM:SS.
QString FormatMinutesAndSeconds(float seconds);

} // namespace zintari
