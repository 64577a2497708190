#include "framework/timer/Timer.h"

#include "engine/Engine.h"

#include <cmath>

namespace zintari {

void Timer::Init()
{
    Scheduler& scheduler = Engine::Current().scheduler();
    scheduler.EachFrame(this, [this] { Update(); });
    scheduler.AtEachFrameEnd(this, [this] { TellSeconds(); });
}

void Timer::SetTimerProperties(float maxDuration, bool resetAndStop)
{
    _maxTimerDuration = maxDuration;
    if (resetAndStop) {
        _isRunning = false;
        Reset();
    }
}

void Timer::StartTimer(bool reset)
{
    if (reset)
        Reset();
    _isRunning = true;
}

// The seconds of the run before are not new ones to tell.
void Timer::Reset()
{
    _elapsedTime = 0;
    _lastElapsedTimeInSeconds = 0;
}

void Timer::Update()
{
    if (!_isRunning)
        return;

    _elapsedTime += DeltaTime();
    if (_maxTimerDuration > 0 && elapsedTime() > _maxTimerDuration) {
        _isRunning = false;
        _elapsedTime = _maxTimerDuration;
        emit OnTimerTimeChanged();
        emit OnTimerTimedOut();
        return;
    }

    emit OnTimerTimeChanged();
    _secondsToTell = true;
}

// At the end of the frame, so that ticking that a timed call switches on in the frame of a new second
// hears that second.
void Timer::TellSeconds()
{
    if (!std::exchange(_secondsToTell, false))
        return;
    const auto seconds = static_cast<int>(_elapsedTime);
    if (std::exchange(_lastElapsedTimeInSeconds, seconds) != seconds)
        emit OnTimerSecondsChanged();
}

QString FormatMinutesAndSeconds(float seconds)
{
    const auto whole = static_cast<int>(std::ceil(seconds));
    return QString::asprintf("%02d:%02d", whole / 60, whole % 60);
}

} // namespace zintari
