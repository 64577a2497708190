#pragma once

#include "server/Clock.h"

#include <QHash>
#include <QString>

#include <deque>
#include <mutex>

namespace zintari::server {

/// Allows each key so many attempts within a sliding window, and refuses more. Thread-safe.
class Throttle
{
public:
    Throttle(int limit, std::chrono::seconds window, Clock clock);

    /// Refuses a key that has used up its attempts.
    void Check(const QString& key);

    /// Like Check, and uses up one attempt.
    void Count(const QString& key);

private:
    struct Attempt
    {
        Time time;
        QString key;
    };

    void CheckLocked(const QString& key);

    const int _limit;
    const std::chrono::seconds _window;
    const Clock _clock;
    std::mutex _mutex;
    std::deque<Attempt> _attempts; ///< oldest first
    QHash<QString, int> _countByKey;
};

} // namespace zintari::server
