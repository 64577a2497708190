#pragma once

#include "server/Clock.h"

#include <QHash>
#include <QString>

#include <deque>

namespace zintari::server {

/// The times of attempts per key, for as long as they count. Not thread-safe.
class AttemptTimes
{
public:
    explicit AttemptTimes(std::chrono::seconds kept) : _kept(kept) {}

    int CountSince(const QString& key, Time since) const;
    void Add(const QString& key, Time now);
    void RemoveLatest(const QString& key);

private:
    const std::chrono::seconds _kept;
    QHash<QString, std::deque<Time>> _times; ///< oldest first
    Time _nextSweep{};
};

} // namespace zintari::server
