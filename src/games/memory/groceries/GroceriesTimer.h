#pragma once

#include "framework/Singleton.h"

namespace zintari {

/// The wait between studying a practice list and recalling it. Unlike the game timer it can count real
/// time, so that it goes on during a pause, in the background and while the app is closed.
class GroceriesTimer final : public Singleton<GroceriesTimer>
{
    Q_OBJECT

public:
    /// How the start of the wait, and the date of its list, are stored: the local time with its offset
    /// from UTC, so that in the hour that comes twice when summer time ends it is read as the one it was.
    static QString ToStored(const QDateTime& moment);
    /// Also reads the local time without an offset that earlier versions stored.
    static QDateTime FromStored(const QString& text);

    void Init() override;

    /// A `maxDuration` of 0 means no end.
    void SetTimerProperties(float maxDuration, bool runInBackground);
    void StartTimer(bool reset);
    void StopTimer() { _isRunning = false; }
    /// Goes on with the wait that was running when the app last closed.
    void AttemptRestartTimerFromSave();
    void ClearSavedTimerData();

    bool isRunning() const { return _isRunning; }
    float maxTimerDuration() const { return _maxTimerDuration; }
    float elapsedTime() const { return static_cast<float>(_elapsedTime); }
    float remainingTime() const { return _maxTimerDuration > 0 ? _maxTimerDuration - elapsedTime() : 0; }
    QString remainingTimeText() const;

signals:
    /// Every frame in which the timer runs.
    void OnTimerTimeChanged();
    void OnTimerTimedOut();

private:
    void Update();
    void SetElapsedTime(double seconds);

    float _maxTimerDuration = 0;
    bool _runInBackground = false;
    bool _isRunning = false;
    double _elapsedTime = 0;
    double _lastUpdateTime = 0;
};

} // namespace zintari
