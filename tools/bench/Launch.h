#pragma once

#include <QString>

// Starts that are timed from outside: the benchmark runs itself with `LAUNCH_OPTION` and a subject.

namespace zintari::bench {

inline constexpr QLatin1String LAUNCH_OPTION{"--launch"};
inline constexpr QLatin1String EMPTY_WINDOW{"empty-window"};
inline constexpr QLatin1String WHOLE_APP{"app"};

/// What it took a new process to draw its first frame.
struct LaunchCost
{
    double milliseconds;
    double peakMegabytes;
};

LaunchCost Launch(const QString& subject);
/// The new process's side of `Launch`.
void DrawFirstFrame(const QString& subject);

} // namespace zintari::bench
