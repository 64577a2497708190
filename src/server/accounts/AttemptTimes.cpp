#include "server/accounts/AttemptTimes.h"

#include <algorithm>

namespace zintari::server {

int AttemptTimes::CountSince(const QString& key, Time since) const
{
    const auto found = _times.constFind(key);
    if (found == _times.cend())
        return 0;
    return static_cast<int>(std::ranges::count_if(*found, [since](Time time) { return time > since; }));
}

void AttemptTimes::Add(const QString& key, Time now)
{
    // Now and then, rather than at every attempt, the keys whose attempts no longer count are dropped.
    if (now >= _nextSweep) {
        for (auto entry = _times.begin(); entry != _times.end();) {
            std::erase_if(*entry, [&](Time time) { return time <= now - _kept; });
            entry = entry->empty() ? _times.erase(entry) : std::next(entry);
        }
        _nextSweep = now + _kept;
    }
    _times[key].push_back(now);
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

} // namespace zintari::server
