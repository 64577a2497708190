#include "app/FrameLoop.h"

#include "engine/Engine.h"

#include <QQuickWindow>

namespace zintari {

namespace {

// A gap this much longer on the wall clock than on the steady one means that the machine slept.
constexpr double SLEEP_DETECTION_SECONDS = 5;

} // namespace

FrameLoop::FrameLoop(Engine& engine) : _engine(engine), _lastWallTime(QDateTime::currentMSecsSinceEpoch())
{
    _timer.setTimerType(Qt::PreciseTimer);
    _timer.callOnTimeout(this, &FrameLoop::Step);
    _timer.start(1000 / engine.targetFrameRate());
    _sinceLastStep.start();
    connect(&engine.window(), &QWindow::visibilityChanged, this, [this](QWindow::Visibility visibility) {
        SetInBackground(visibility == QWindow::Minimized || visibility == QWindow::Hidden);
    });
}

void FrameLoop::Step()
{
    const double steady = static_cast<double>(_sinceLastStep.nsecsElapsed()) / 1e9;
    _sinceLastStep.start();
    const qint64 wallTime = QDateTime::currentMSecsSinceEpoch();
    const double wall = static_cast<double>(wallTime - std::exchange(_lastWallTime, wallTime)) / 1e3;

    if (wall - steady > SLEEP_DETECTION_SECONDS) {
        const bool wasInBackground = _engine.inBackground();
        _engine.setInBackground(true);
        _engine.Step(wall);
        _engine.setInBackground(wasInBackground);
    } else {
        _engine.Step(steady);
    }
}

void FrameLoop::SetInBackground(bool inBackground)
{
    if (inBackground == _engine.inBackground())
        return;
    // Books the time so far to the state that is ending.
    Step();
    _engine.setInBackground(inBackground);
    if (inBackground)
        _timer.stop();
    else
        _timer.start(1000 / _engine.targetFrameRate());
}

} // namespace zintari
