#pragma once

#include "server/Clock.h"

#include <QHash>
#include <QString>

#include <deque>

namespace zintari::server {

/// The times of attempts per key, for as long as they count. A time after the one asked about was
/// recorded while the clock ran ahead: it is dropped, so that it counts neither now nor once the clock
/// has caught up with it. Not thread-safe.
class AttemptTimes
{
public:
    explicit AttemptTimes(std::chrono::seconds kept) : _kept(kept) {}

    /// How many of the key's attempts came after `since`, up to `now`.
    int CountSince(const QString& key, Time since, Time now);
    void Add(const QString& key, Time now);
    void RemoveLatest(const QString& key);

private:
    void Sweep(Time now);

    const std::chrono::seconds _kept;
    QHash<QString, std::deque<Time>> _times; ///< oldest first
    Time _nextSweep{};
};

} // namespace zintari::server
