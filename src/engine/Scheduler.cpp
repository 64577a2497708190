/*
 * Moves both clocks once per step, then runs the frame handlers, tweens, due calls and frame-end
 * handlers against them. Step walks copies of its lists, but the entries in them are shared, so a
 * callback can add work or cancel it in the middle of a step. A cleared owner marks an entry as
 * finished or cancelled wherever it is held, and the sweep at the end of the step drops it.
 */
#include "engine/Scheduler.h"

#include <QQuickItem>

#include <algorithm>

namespace zintari {

namespace {

// Absorbs rounding, so that 0.3 s is exactly eighteen frames of a sixtieth.
constexpr double TIME_TOLERANCE = 1e-5;

} // namespace

Tween& Tween::OnStart(Action action)
{
    _onStart = std::move(action);
    return *this;
}

Tween& Tween::Then(Action action)
{
    _onCompleted = std::move(action);
    return *this;
}

void Scheduler::Step(double seconds)
{
    _deltaTime = static_cast<float>(seconds * _timeScale);
    _gameTime += seconds * _timeScale;
    _realTime += seconds;

    const auto tweens = _tweens;
    auto timedCalls = _timedCalls;
    const auto frameEndHandlers = _frameEndHandlers;
    RunFrameHandlers(std::vector(_frameHandlers));
    for (const auto& tween : tweens)
        Advance(*tween);
    RunDueCalls(std::move(timedCalls));
    RunFrameHandlers(frameEndHandlers);

    // Nothing is erased before the callbacks are done; until then a cleared owner alone keeps an
    // entry from running.
    const auto isOver = [](const auto& call) { return !call->owner; };
    std::erase_if(_frameHandlers, isOver);
    std::erase_if(_frameEndHandlers, isOver);
    std::erase_if(_timedCalls, isOver);
    std::erase_if(_tweens, [](const auto& tween) { return !tween->_owner; });
}

void Scheduler::EachFrame(QObject* owner, Action action)
{
    _frameHandlers.push_back(std::make_shared<Call>(Call{owner, std::move(action)}));
}

void Scheduler::AtEachFrameEnd(QObject* owner, Action action)
{
    _frameEndHandlers.push_back(std::make_shared<Call>(Call{owner, std::move(action)}));
}

void Scheduler::After(QObject* owner, float seconds, Action action, Clock clock)
{
    _timedCalls.push_back(
        std::make_shared<Call>(Call{owner, std::move(action), now(clock) + seconds, clock}));
}

Tween& Scheduler::StartTween(QObject* owner, Tween::Property property, Timing timing,
                             std::function<void(float)> apply)
{
    // On the heap, so the returned reference survives growth of the list, until a step sweeps the
    // tween away.
    Tween& tween = *_tweens.emplace_back(std::make_shared<Tween>());
    tween._owner = owner;
    tween._property = property;
    tween._timing = timing;
    tween._curve.setType(timing.ease);
    tween._startTime = now(timing.clock) + timing.delay;
    tween._apply = std::move(apply);
    // Without a delay the takeover is immediate, so a rival still to come in the current step no
    // longer advances.
    if (timing.delay <= 0)
        StopRivalsOf(tween);
    return tween;
}

void Scheduler::CancelTimedCalls(const OwnerFilter& filter)
{
    for (const auto& call : _timedCalls) {
        if (call->owner && filter(call->owner))
            call->owner.clear();
    }
}

void Scheduler::StopTweens(const OwnerFilter& filter)
{
    for (const auto& tween : _tweens) {
        if (tween->_owner && filter(tween->_owner))
            tween->_owner.clear();
    }
}

void Scheduler::RunFrameHandlers(const std::vector<std::shared_ptr<Call>>& handlers)
{
    for (const auto& handler : handlers) {
        const auto* item = qobject_cast<QQuickItem*>(handler->owner);
        if (handler->owner && (!item || item->isVisible()))
            handler->action();
    }
}

void Scheduler::Advance(Tween& tween)
{
    const double elapsed = now(tween._timing.clock) - tween._startTime;
    // Game time stands still at scale 0, yet a tween without a delay has elapsed 0 and would start
    // without this check.
    const bool paused = tween._timing.clock == Clock::Game && _timeScale == 0;
    if (!tween._owner || paused || elapsed < -TIME_TOLERANCE)
        return;

    if (!std::exchange(tween._started, true)) {
        StopRivalsOf(tween);
        if (tween._onStart)
            tween._onStart();
        // The start callback may have destroyed the owner or stopped this tween.
        if (!tween._owner)
            return;
    }

    // A duration of 0 completes at once, so the division below is never reached with it.
    const bool completed = elapsed >= tween._timing.duration - TIME_TOLERANCE;
    tween._apply(completed
                     ? 1.0F
                     : static_cast<float>(tween._curve.valueForProgress(elapsed / tween._timing.duration)));
    if (completed && tween._owner) {
        // Cleared before the callback, so that a tween begun there finds no rival in this one;
        // Step's copy keeps it alive meanwhile.
        tween._owner.clear();
        if (tween._onCompleted)
            tween._onCompleted();
    }
}

// A tween that still waits for its delay is no rival yet: it takes over when its own time comes.
void Scheduler::StopRivalsOf(const Tween& tween)
{
    if (tween._property == Tween::Property::Other)
        return;
    for (const auto& other : _tweens) {
        const bool running = other->_started || other->_timing.delay <= 0;
        if (other.get() != &tween && running && other->_owner == tween._owner &&
            other->_property == tween._property)
            other->_owner.clear();
    }
}

void Scheduler::RunDueCalls(std::vector<std::shared_ptr<Call>> calls)
{
    // In whole units of the tolerance: due at 0.30 s and now 0.35 s gives 5000. Calls that tie
    // keep the order in which they were scheduled.
    const auto overdue = [this](const auto& call) {
        return std::llround((now(call->clock) - call->dueTime) / TIME_TOLERANCE);
    };
    std::erase_if(calls, [&](const auto& call) { return overdue(call) < -1; });
    std::ranges::stable_sort(calls, std::greater{}, overdue);

    for (const auto& call : calls) {
        // A game call that is due during a pause keeps its owner, and so runs once time moves
        // again.
        if (call->owner && (call->clock == Clock::Real || _timeScale != 0)) {
            call->owner.clear();
            call->action();
        }
    }
}

} // namespace zintari
