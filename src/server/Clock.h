#pragma once

#include <chrono>
#include <functional>

namespace zintari::server {

using Time = std::chrono::sys_seconds;

/// Where the server gets the time, so that tests can let an hour pass.
using Clock = std::function<Time()>;

inline Time SystemTime()
{
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

} // namespace zintari::server
