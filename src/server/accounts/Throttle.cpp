#include "server/accounts/Throttle.h"

#include "server/Refusal.h"

namespace zintari::server {

Throttle::Throttle(int limit, std::chrono::seconds window, Clock clock)
    : _limit(limit), _window(window), _clock(std::move(clock))
{}

void Throttle::Check(const QString& key)
{
    const std::scoped_lock lock(_mutex);
    CheckLocked(key);
}

void Throttle::Count(const QString& key)
{
    const std::scoped_lock lock(_mutex);
    CheckLocked(key);
    _attempts.push_back({_clock(), key});
    ++_countByKey[key];
}

void Throttle::CheckLocked(const QString& key)
{
    const Time windowStart = _clock() - _window;
    while (!_attempts.empty() && _attempts.front().time <= windowStart) {
        if (--_countByKey[_attempts.front().key] == 0)
            _countByKey.remove(_attempts.front().key);
        _attempts.pop_front();
    }
    if (_countByKey.value(key) >= _limit)
        throw Refusals::TOO_MANY_ATTEMPTS;
}

} // namespace zintari::server
