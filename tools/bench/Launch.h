#pragma once

#include <QProcessEnvironment>
#include <QString>

// What is measured in a process of its own: the benchmark runs itself with `LAUNCH_OPTION` and a
// subject, or with `WATCH_OPTION` and a screen.

namespace zintari::bench {

inline constexpr QLatin1String LAUNCH_OPTION{"--launch"};
inline constexpr QLatin1String EMPTY_WINDOW{"empty-window"};
inline constexpr QLatin1String WHOLE_APP{"app"};
/// The whole app in a real window, with the renderer that it chooses, or that the environment names.
inline constexpr QLatin1String APP_IN_WINDOW{"app-in-window"};

/// What it took a new process to draw its first frame.
struct LaunchCost
{
    double milliseconds;
    double peakMegabytes;
};

LaunchCost Launch(const QString& subject,
                  const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
/// The new process's side of `Launch`.
void DrawFirstFrame(const QString& subject);

/// The benchmark runs itself with `WATCH_OPTION` and a screen's name in a real window, on the
/// desktop platform and the renderer that the program chooses.
inline constexpr QLatin1String WATCH_OPTION{"--watch"};

/// Prints the share of a core that the screen takes once it has settled, and the renderer's name.
void WatchInWindow(const QString& view);

/// On a virtual screen: launches the app in a window, with the renderer that it picks and with the
/// software renderer forced, in turn, and prints the median first frame and peak memory of each.
inline constexpr QLatin1String COMPARE_RENDERERS_OPTION{"--compare-renderers"};
void CompareRenderers();

} // namespace zintari::bench
