#include "server/accounts/AttemptTimes.h"

#include <algorithm>

namespace zintari::server {

namespace {

/// Drops the times after `now`. Those are the newest, since every time is added after this.
void DropLater(std::deque<Time>& times, Time now)
{
    while (!times.empty() && times.back() > now)
        times.pop_back();
}

} // namespace

int AttemptTimes::CountSince(const QString& key, Time since, Time now)
{
    const auto found = _times.find(key);
    if (found == _times.end())
        return 0;
    DropLater(*found, now);
    if (found->empty()) {
        _times.erase(found);
        return 0;
    }
    return static_cast<int>(std::ranges::count_if(*found, [since](Time time) { return time > since; }));
}

void AttemptTimes::Add(const QString& key, Time now)
{
    // Now and then, rather than at every attempt, the keys whose attempts no longer count are dropped;
    // also as soon as the clock has gone back before the last time that was done.
    if (now >= _nextSweep || now < _nextSweep - _kept)
        Sweep(now);
    std::deque<Time>& times = _times[key];
    DropLater(times, now);
    times.push_back(now);
}

void AttemptTimes::RemoveLatest(const QString& key)
{
    const auto found = _times.find(key);
    if (found == _times.end())
        return;
    found->pop_back();
    if (found->empty())
        _times.erase(found);
}

void AttemptTimes::Sweep(Time now)
{
    for (auto entry = _times.begin(); entry != _times.end();) {
        DropLater(*entry, now);
        std::erase_if(*entry, [&](Time time) { return time <= now - _kept; });
        entry = entry->empty() ? _times.erase(entry) : std::next(entry);
    }
    _nextSweep = now + _kept;
}

} // namespace zintari::server
