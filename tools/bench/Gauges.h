#pragma once

#include <QFile>
#include <QList>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <stdexcept>

#include <unistd.h>

namespace zintari::bench {

/// Milliseconds since it was made, on one of the system's wall or CPU clocks.
class Stopwatch
{
public:
    explicit Stopwatch(clockid_t clock = CLOCK_MONOTONIC) : _clock(clock), _start(Read()) {}

    double elapsed() const { return Read() - _start; }

private:
    double Read() const
    {
        timespec time{};
        clock_gettime(_clock, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    }

    clockid_t _clock;
    double _start;
};

/// The lowest value that `share` of all values do not exceed.
inline double Percentile(QList<double> values, double share)
{
    if (values.isEmpty())
        throw std::runtime_error("Nothing was measured");
    std::ranges::sort(values);
    return values.at(std::llround(std::ceil(share * static_cast<double>(values.size()))) - 1);
}

inline double Median(QList<double> values)
{
    return Percentile(std::move(values), 0.5);
}

/// The processor time that this process has used so far, in seconds, as the system counts it for
/// all its threads.
inline double CpuSeconds()
{
    QFile stat("/proc/self/stat");
    if (!stat.open(QFile::ReadOnly))
        throw std::runtime_error("The processor time used cannot be read");
    // The program's name, in brackets, may hold spaces; the fields after it are numbered from 3.
    const QList<QByteArray> fields = stat.readAll().split(')').constLast().trimmed().split(' ');
    constexpr int USER_TIME = 14 - 3;
    constexpr int SYSTEM_TIME = 15 - 3;
    if (fields.size() <= SYSTEM_TIME)
        throw std::runtime_error("The processor time used cannot be read");
    return (fields.at(USER_TIME).toDouble() + fields.at(SYSTEM_TIME).toDouble()) /
           static_cast<double>(sysconf(_SC_CLK_TCK));
}

inline constexpr const char* RESIDENT_MEMORY = "VmRSS:";
inline constexpr const char* PEAK_MEMORY = "VmHWM:";

/// This process's `RESIDENT_MEMORY` or `PEAK_MEMORY`.
inline double Megabytes(const char* field)
{
    QFile status("/proc/self/status");
    if (!status.open(QFile::ReadOnly))
        throw std::runtime_error("The memory in use cannot be read");
    const QString kilobytes = QString::fromLatin1(status.readAll()).section(field, 1).section("kB", 0, 0);
    return kilobytes.trimmed().toDouble() / 1024;
}

} // namespace zintari::bench
