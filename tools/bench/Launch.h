#pragma once

#include <QString>

// What is measured in a process of its own: the benchmark runs itself with `LAUNCH_OPTION` and a
// subject, or with `WATCH_OPTION` and a screen.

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

/// The benchmark runs itself with `WATCH_OPTION` and a screen's name in a real window, on the
/// desktop platform and the renderer that the program chooses.
inline constexpr QLatin1String WATCH_OPTION{"--watch"};

/// Prints the share of a core that the screen takes once it has settled, and the renderer's name.
void WatchInWindow(const QString& view);

} // namespace zintari::bench
