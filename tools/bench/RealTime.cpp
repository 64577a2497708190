// What is measured on the real clock and the desktop platform, as the program itself runs.

#include "Gauges.h"
#include "Launch.h"
#include "Sections.h"
#include "app/App.h"
#include "app/FrameLoop.h"
#include "app/Renderer.h"
#include "framework/views/ViewsManager.h"
#include "platform/desktop/DesktopPlatform.h"
#include "support/harness/Harness.h"

#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTimer>

#include <iostream>

namespace zintari::bench {

namespace {

using namespace std::chrono_literals;

// Median takes the eighth lowest of 15 values: ceil(0.5 * 15) = 8.
constexpr int LAUNCHES = 15;
constexpr int FRAMES_TO_COME_TO_REST = 600;
// Long enough for the screen's elements to have come in.
constexpr auto SETTLING = 3s;
// Two and a half rounds of the logo's glow and sweep.
constexpr auto WATCHING = 10s;
// Both limits are percentages of one core, the unit of Activity::percentOfCore.
constexpr double MOST_OF_A_CORE_ON_THE_MENU = 10;
constexpr double MOST_OF_A_CORE_ON_A_STILL_SCREEN = 2;
// Enough for the start, the settling and the watching of a program in a window of its own.
constexpr int WINDOW_TIMEOUT_MS = 60'000;
// Handed to the X server: one screen, 1280 by 1200 pixels, with 24 bits of colour.
constexpr QLatin1String VIRTUAL_SCREEN{"-screen 0 1280x1200x24"};

/// The app of a new player, past the splash. It has no reason to call its server.
struct DesktopApp
{
    DesktopApp()
    {
        // The window gets the harness's default size before it is shown, so its first frame
        // already has that size.
        window.resize(Harness::Options().size);
        window.show();
        app.StartMainScene();
    }

    // Members are built in this order and destroyed in reverse: the directory exists before the
    // app gets its path, and is removed only after the app is gone.
    QTemporaryDir dataDir;
    App app{MakeDesktopPlatform(QUrl("http://127.0.0.1/"), dataDir.path()), {.dataDir = dataDir.path()}};
    QQuickWindow& window = app.engine().window();
    FrameLoop frameLoop{app.engine()};
};

void AnnounceFirstFrame(const QQuickWindow& window)
{
    // The loop returns at the first swapped frame, so the peak printed covers everything up to
    // that frame.
    QEventLoop loop;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    loop.exec();
    // std::endl flushes, so the line reaches Launch at once. Launch stops its clock when output
    // arrives, and a buffered line would lengthen the time.
    std::cout << Megabytes(PEAK_MEMORY) << std::endl;
}

void RunFor(std::chrono::milliseconds duration)
{
    // An event loop, not a sleep, lets the app's timers and drawing go on while the time passes.
    QEventLoop loop;
    QTimer::singleShot(duration, &loop, &QEventLoop::quit);
    loop.exec();
}

struct Activity
{
    int frames = 0;
    // CpuSeconds counts all threads of the process, so this can exceed 100.
    double percentOfCore = 0;
};

Activity Watch(const QQuickWindow& window)
{
    // The settling runs before the counter and the clocks start, so it adds to neither figure.
    RunFor(SETTLING);
    Activity activity;
    // The connection lives as long as this object. It ends with the function, so a later Watch on
    // the same window does not count into a dead Activity.
    const QObject watching;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &watching, [&] { ++activity.frames; });
    const Stopwatch wall;
    const double cpuSeconds = CpuSeconds();
    RunFor(WATCHING);
    // Half a second of processor time in 10 seconds gives 100 * 0.5 / 10 = 5 percent.
    activity.percentOfCore = 100 * (CpuSeconds() - cpuSeconds) / (wall.elapsed() / 1e3);
    return activity;
}

QString RendererName(const QQuickWindow& window)
{
    // The name must stay a single word, because WatchInVirtualScreen splits the answer at spaces.
    return window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software
               ? QStringLiteral("software")
               : QStringLiteral("OpenGL");
}

/// How the real program, with the renderer that it chooses itself, fares on `view` in a window on a
/// screen of its own without a graphics card.
struct WindowActivity
{
    double percentOfCore;
    QString renderer;
};

/// What this program prints when it runs with `arguments` on a virtual screen without a graphics card,
/// where it chooses its renderer itself.
QString RunInVirtualScreen(const QStringList& arguments)
{
    const QString xvfbRun = QStandardPaths::findExecutable("xvfb-run");
    if (xvfbRun.isEmpty())
        throw HarnessError("A real window is watched on a virtual screen, for which xvfb-run is needed");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Inherited values would impose a platform or a renderer on the new process, which is to
    // choose for itself.
    for (const char* variable : {"QT_QPA_PLATFORM", "QT_QUICK_BACKEND", "QSG_RHI_BACKEND"})
        environment.remove(variable);
    QProcess process;
    process.setProcessEnvironment(environment);
    // Error messages pass straight through to this program's own, so standard output holds nothing
    // but the figures.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The wrapper looks for a free display number, then runs this same executable on that display.
    process.start(xvfbRun, QStringList{"--auto-servernum", "--server-args=" + VIRTUAL_SCREEN,
                                       QCoreApplication::applicationFilePath()} +
                               arguments);
    // A new process that catches an error ends with EXIT_FAILURE, so its output is not used. The
    // limit covers the whole run, which for CompareRenderers means all 30 launches.
    if (!process.waitForFinished(WINDOW_TIMEOUT_MS) || process.exitCode() != EXIT_SUCCESS)
        throw HarnessError("The program on a virtual screen gave no figures for " + arguments.join(' '));
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

WindowActivity WatchInVirtualScreen(const QString& view)
{
    // The answer is what WatchInWindow prints: "1.5 software" becomes 1.5 and "software".
    const QStringList answer = RunInVirtualScreen({WATCH_OPTION, view}).split(' ');
    return {answer.value(0).toDouble(), answer.value(1)};
}

} // namespace

LaunchCost Launch(const QString& subject, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Started before the process, so the time includes creating it and loading the program.
    const Stopwatch wall;
    process.start(QCoreApplication::applicationFilePath(), {LAUNCH_OPTION, subject});
    // Returns at the first output, which is the line that AnnounceFirstFrame prints. It also fails
    // if the process ends without a word.
    if (!process.waitForReadyRead())
        throw HarnessError("No frame was drawn by " + subject);
    // Braces evaluate from left to right, so the clock is read before the line is parsed.
    const LaunchCost cost{wall.elapsed(), process.readLine().toDouble()};
    // The process is gone before the next launch starts, so two never compete for the machine.
    process.waitForFinished();
    return cost;
}

void DrawFirstFrame(const QString& subject)
{
    // Qt Quick settles its graphics API with the first window, so the choice has to come before
    // DesktopApp makes one.
    if (subject == APP_IN_WINDOW)
        ChooseRenderer();
    if (subject == WHOLE_APP || subject == APP_IN_WINDOW) {
        // The temporary app lives until the whole statement ends, so it outlasts the wait for its
        // frame.
        AnnounceFirstFrame(DesktopApp().window);
        return;
    }
    // The baseline: the cost of Qt Quick with a bare window, against which the app is judged.
    QQmlApplicationEngine qml;
    qml.loadData("import QtQuick\nWindow { width: 540; height: 960; visible: true }");
    AnnounceFirstFrame(*qobject_cast<QQuickWindow*>(qml.rootObjects().constFirst()));
}

void MeasureStart(Report& report)
{
    Report::Heading(QStringLiteral("Start to the first frame: wall time, median of %1").arg(LAUNCHES));
    QList<double> empty;
    QList<double> app;
    // The two subjects take turns, so a slow spell of the machine falls on both.
    for (int launch = 0; launch < LAUNCHES; ++launch) {
        empty.append(Launch(EMPTY_WINDOW).milliseconds);
        app.append(Launch(WHOLE_APP).milliseconds);
    }
    Report::Note("An empty window", Median(empty), "ms");
    Report::Note("The first screen, without the splash", Median(app), "ms");
    // A ratio depends less on the machine's speed than milliseconds do: 300 ms against 200 ms is
    // 1.5 times.
    report.AtMost("The first screen against the empty window", Median(app) / Median(empty), 2, "times");
}

void CompareRenderers()
{
    QProcessEnvironment forced = QProcessEnvironment::systemEnvironment();
    forced.insert("QT_QUICK_BACKEND", "software");
    // Index 0 holds the launches where the app picks its renderer, index 1 those with software
    // forced.
    QList<double> times[2];
    QList<double> memory[2];
    // In turn, so that a machine that slows down weighs on both alike.
    for (int launch = 0; launch < LAUNCHES; ++launch) {
        for (const int forcing : {0, 1}) {
            const LaunchCost cost =
                Launch(APP_IN_WINDOW, forcing == 1 ? forced : QProcessEnvironment::systemEnvironment());
            times[forcing].append(cost.milliseconds);
            memory[forcing].append(cost.peakMegabytes);
        }
    }
    // MeasureRenderer reads these four by position: picked time, picked memory, forced time,
    // forced memory. Change both sides together, and print nothing else to standard output.
    std::cout << Median(times[0]) << ' ' << Median(memory[0]) << ' ' << Median(times[1]) << ' '
              << Median(memory[1]) << std::endl;
}

void MeasureRenderer(Report& report)
{
    Report::Heading(QStringLiteral("The first screen in a window without a graphics card, median of %1: the "
                                   "renderer that the app picks beside the software renderer forced")
                        .arg(LAUNCHES));
    // The new process runs CompareRenderers, which starts one more process per launch on the same
    // virtual screen.
    const QStringList figures = RunInVirtualScreen({COMPARE_RENDERERS_OPTION}).split(' ');
    const auto figure = [&](int index) { return figures.value(index).toDouble(); };
    Report::Note("Start to the first frame, picked", figure(0), "ms");
    Report::Note("Start to the first frame, software forced", figure(2), "ms");
    report.AtMost("Picked against forced", figure(0) / figure(2), 1.1, "times");
    Report::Note("Peak memory, picked", figure(1), "MB");
    Report::Note("Peak memory, software forced", figure(3), "MB");
    report.AtMost("Picked against forced", figure(1) / figure(3), 1.1, "times");
}

void WatchInWindow(const QString& view)
{
    ChooseRenderer();
    DesktopApp desktop;
    ViewsManager::Instance().ShowView(view);
    const double percentOfCore = Watch(desktop.window).percentOfCore;
    // The share comes first and the renderer second, the order in which WatchInVirtualScreen takes
    // them apart.
    std::cout << percentOfCore << ' ' << RendererName(desktop.window).toStdString() << std::endl;
}

void MeasureStillScreen(Report& report)
{
    Report::Heading("The list of games, left alone");
    {
        DesktopApp desktop;
        ViewsManager::Instance().ShowView(View::SELECT_GAME_VIEW);
        // Steps the app's clock ahead by hand, so that entrance animations are over before Watch
        // expects no frame at all.
        for (int frame = 0; frame < FRAMES_TO_COME_TO_REST; ++frame)
            desktop.app.engine().Step(Harness::FRAME);

        const Activity still = Watch(desktop.window);
        report.AtMost("Drawn", still.frames, 0, "frames");
        report.AtMost("Share of a core, offscreen", still.percentOfCore, MOST_OF_A_CORE_ON_A_STILL_SCREEN,
                      "%");
        // The limit for the minimised window is the share just measured while it was shown, not a
        // constant.
        desktop.window.showMinimized();
        report.AtMost("Share of a core when minimised", Watch(desktop.window).percentOfCore,
                      still.percentOfCore, "%");
    }
    // The app above is destroyed by now, so it takes no processor time from the one in the new
    // process.
    const WindowActivity window = WatchInVirtualScreen(View::SELECT_GAME_VIEW);
    report.AtMost("Share of a core in a window, drawn by the " + window.renderer + " renderer",
                  window.percentOfCore, MOST_OF_A_CORE_ON_A_STILL_SCREEN, "%");
}

void MeasureMainMenu(Report& report)
{
    // Its logo never stands still: the glow pulses and the highlights sweep.
    Report::Heading("The main menu, left alone");
    {
        // The app is not stepped by hand here, since a screen that keeps moving has no rest to
        // reach; the settling time in Watch is enough.
        DesktopApp desktop;
        ViewsManager::Instance().ShowView(View::MAIN_MENU_VIEW);
        report.AtMost("Share of a core, offscreen", Watch(desktop.window).percentOfCore,
                      MOST_OF_A_CORE_ON_THE_MENU, "%");
    }
    const WindowActivity window = WatchInVirtualScreen(View::MAIN_MENU_VIEW);
    report.AtMost("Share of a core in a window, drawn by the " + window.renderer + " renderer",
                  window.percentOfCore, MOST_OF_A_CORE_ON_THE_MENU, "%");
}

} // namespace zintari::bench
