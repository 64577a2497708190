#pragma once

#include <QEasingCurve>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

namespace zintari {

using Action = std::function<void()>;
using Ease = QEasingCurve::Type;

/// The game clock follows the time scale and stands still during a pause; the real clock does not.
enum class Clock { Game, Real };

struct Timing
{
    float duration = 0;
    Ease ease = Ease::Linear;
    float delay = 0;
    Clock clock = Clock::Game;
};

/// One running animation. The reference that starting it returns is only for attaching callbacks.
class Tween
{
public:
    /// An owner has at most one running tween per property; `Other` tweens all run side by side.
    enum class Property { Other, Scale, Position };

    /// Runs `action` when the delay has passed.
    Tween& OnStart(Action action);
    /// Runs `action` at the end, unless the tween is stopped or replaced.
    Tween& Then(Action action);
    template <class T>
    Tween& Then(T* receiver, void (T::*method)())
    {
        return Then([receiver, method] { (receiver->*method)(); });
    }

private:
    friend class Scheduler;

    QPointer<QObject> _owner;
    Property _property = Property::Other;
    Timing _timing;
    QEasingCurve _curve;
    double _startTime = 0;
    bool _started = false;
    std::function<void(float)> _apply;
    Action _onStart;
    Action _onCompleted;
};

/// Everything that happens in time: per-frame handlers, tweens, timed calls and end-of-frame handlers,
/// advanced in that order. Each belongs to an owner and dies with it. What is started during a step first
/// advances in the next.
class Scheduler
{
public:
    using OwnerFilter = std::function<bool(const QObject*)>;

    void Step(double seconds);

    /// The game time that the current frame adds.
    float deltaTime() const { return _deltaTime; }
    float timeScale() const { return _timeScale; }
    void setTimeScale(float scale) { _timeScale = scale; }

    /// For as long as the owner lives; an owner that is an item is skipped while it is not visible.
    void EachFrame(QObject* owner, Action action);
    /// The same, after the frame's timed calls, for what they are to hear of the frame.
    void AtEachFrameEnd(QObject* owner, Action action);
    void After(QObject* owner, float seconds, Action action, Clock clock = Clock::Game);
    /// `apply` gets the eased progress from 0 to 1.
    Tween& StartTween(QObject* owner, Tween::Property property, Timing timing,
                      std::function<void(float)> apply);

    void CancelTimedCalls(const OwnerFilter& filter);
    void StopTweens(const OwnerFilter& filter);

private:
    struct Call
    {
        QPointer<QObject> owner;
        Action action;
        double dueTime = 0;
        Clock clock = Clock::Game;
    };

    double now(Clock clock) const { return clock == Clock::Game ? _gameTime : _realTime; }
    static void RunFrameHandlers(const std::vector<std::shared_ptr<Call>>& handlers);
    void Advance(Tween& tween);
    void StopRivalsOf(const Tween& tween);
    void RunDueCalls(std::vector<std::shared_ptr<Call>> calls);

    // Shared, so that a step can walk a copy while callbacks add and remove entries.
    // An entry is cancelled by clearing its owner.
    std::vector<std::shared_ptr<Call>> _frameHandlers;
    std::vector<std::shared_ptr<Call>> _frameEndHandlers;
    std::vector<std::shared_ptr<Call>> _timedCalls;
    std::vector<std::shared_ptr<Tween>> _tweens;
    double _gameTime = 0;
    double _realTime = 0;
    float _deltaTime = 0;
    float _timeScale = 1;
};

} // namespace zintari
