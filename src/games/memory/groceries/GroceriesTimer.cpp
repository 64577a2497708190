/*
 * Measures a wait by adding up the time between frames, and can save its start and length so that
 * it is taken up again after a restart. SetTimerProperties comes before StartTimer, because it
 * sets the limit and clears what was saved; a start with reset then writes a new record if the
 * timer runs in the background. Update moves the time on, and SetElapsedTime decides whether the
 * timer still runs.
 */
#include "games/memory/groceries/GroceriesTimer.h"

#include "engine/Engine.h"
#include "framework/timer/Timer.h"
#include "games/memory/groceries/GroceriesManager.h"

namespace zintari {

namespace {

constexpr QLatin1String MAX_DURATION_SAVE_ID{"MaxDuration"};
constexpr QLatin1String START_DATE_TIME_SAVE_ID{"LastUpdateDateTime"};

/// How earlier versions stored a moment: the local time, without its offset.
constexpr QLatin1String LOCAL_TIME_FORMAT{"yyyyMMddHHmmss"};

} // namespace

QString GroceriesTimer::ToStored(const QDateTime& moment)
{
    return moment.toOffsetFromUtc(moment.offsetFromUtc()).toString(Qt::ISODate);
}

QDateTime GroceriesTimer::FromStored(const QString& text)
{
    const QDateTime moment = QDateTime::fromString(text, Qt::ISODate);
    return moment.isValid() ? moment : QDateTime::fromString(text, LOCAL_TIME_FORMAT);
}

void GroceriesTimer::Init()
{
    Engine::Current().scheduler().EachFrame(this, [this] { Update(); });
}

void GroceriesTimer::SetTimerProperties(float maxDuration, bool runInBackground)
{
    _maxTimerDuration = maxDuration;
    _runInBackground = runInBackground;
    ClearSavedTimerData();
}

void GroceriesTimer::StartTimer(bool reset)
{
    _isRunning = true;
    // Otherwise the first frame would also count the real time that passed while the timer stood
    // still.
    _lastUpdateTime = Engine::Current().realTime();
    if (!reset)
        return;

    _elapsedTime = 0;
    const Preferences::Batch batch(Prefs());
    ClearSavedTimerData();
    if (_runInBackground) {
        Prefs().SetFloat(MAX_DURATION_SAVE_ID, _maxTimerDuration);
        Prefs().SetString(START_DATE_TIME_SAVE_ID, ToStored(Now()));
    }
}

void GroceriesTimer::AttemptRestartTimerFromSave()
{
    if (_isRunning || !Prefs().HasKey(START_DATE_TIME_SAVE_ID))
        return;
    const QDateTime start = FromStored(Prefs().GetString(START_DATE_TIME_SAVE_ID));
    const float duration = Prefs().GetFloat(MAX_DURATION_SAVE_ID, 1);
    // A record with an unreadable start, no length, or more than the practice wait is dropped and
    // not resumed.
    if (!start.isValid() || duration <= 0 || duration > GroceriesManager::MEMORIZATION_DURATION) {
        ClearSavedTimerData();
        return;
    }

    _maxTimerDuration = duration;
    _runInBackground = true;
    // No reset here, as that would overwrite the saved start. The elapsed time is worked out from
    // it: begun 100 seconds ago with a length of 300, the wait has 200 left.
    StartTimer(false);
    // A clock that was set back must not make the wait longer than a whole one.
    SetElapsedTime(std::max(0.0, std::chrono::duration<double>(Now() - start).count()));
}

void GroceriesTimer::ClearSavedTimerData()
{
    const Preferences::Batch batch(Prefs());
    Prefs().DeleteKey(MAX_DURATION_SAVE_ID);
    Prefs().DeleteKey(START_DATE_TIME_SAVE_ID);
}

QString GroceriesTimer::remainingTimeText() const
{
    return FormatMinutesAndSeconds(remainingTime());
}

void GroceriesTimer::Update()
{
    if (!_isRunning)
        return;

    const double now = Engine::Current().realTime();
    const double realDelta = now - std::exchange(_lastUpdateTime, now);
    SetElapsedTime(_elapsedTime + (_runInBackground ? realDelta : DeltaTime()));

    // Kept before the signals go out, because a listener to the first may start or stop the timer.
    const bool timedOut = !_isRunning;
    if (timedOut)
        ClearSavedTimerData();
    emit OnTimerTimeChanged();
    if (timedOut)
        emit OnTimerTimedOut();
}

void GroceriesTimer::SetElapsedTime(double seconds)
{
    // A limit of 0 or less never ends. Otherwise the limit itself still counts as running, and a
    // step past it is cut back: 300.02 of 300 becomes 300, which leaves 0.
    _isRunning = _maxTimerDuration <= 0 || seconds <= _maxTimerDuration;
    _elapsedTime = _isRunning ? seconds : _maxTimerDuration;
}

} // namespace zintari
