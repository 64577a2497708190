#include "framework/timer/Timer.h"

#include "engine/Engine.h"

#include <cmath>

namespace zintari {

void Timer::Init()
{
    Engine::Current().scheduler().EachFrame(this, [this] { Update(); });
}

void Timer::SetTimerProperties(float maxDuration, bool resetAndStop)
{
    _maxTimerDuration = maxDuration;
    if (resetAndStop) {
        _isRunning = false;
        _elapsedTime = 0;
    }
}

void Timer::StartTimer(bool reset)
{
    if (reset)
        _elapsedTime = 0;
    _isRunning = true;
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
