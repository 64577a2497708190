// What is measured on the real clock and the desktop platform, as the program itself runs.

#include "Gauges.h"
#include "Launch.h"
#include "Sections.h"
#include "app/App.h"
#include "app/FrameLoop.h"
#include "framework/views/ViewsManager.h"
#include "platform/desktop/DesktopPlatform.h"
#include "support/harness/Harness.h"

#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include <iostream>

namespace zintari::bench {

namespace {

using namespace std::chrono_literals;

constexpr int LAUNCHES = 15;
constexpr int FRAMES_TO_COME_TO_REST = 600;

/// The app of a new player, past the splash. It has no reason to call its server.
struct DesktopApp
{
    DesktopApp()
    {
        window.resize(Harness::Options().size);
        window.show();
        app.StartMainScene();
    }

    QTemporaryDir dataDir;
    App app{MakeDesktopPlatform(QUrl("http://127.0.0.1/"), dataDir.path()), {.dataDir = dataDir.path()}};
    QQuickWindow& window = app.engine().window();
    FrameLoop frameLoop{app.engine()};
};

void AnnounceFirstFrame(const QQuickWindow& window)
{
    QEventLoop loop;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    loop.exec();
    std::cout << Megabytes(PEAK_MEMORY) << std::endl;
}

void RunFor(std::chrono::milliseconds duration)
{
    QEventLoop loop;
    QTimer::singleShot(duration, &loop, &QEventLoop::quit);
    loop.exec();
}

struct Activity
{
    int frames = 0;
    double percentOfCore = 0;
};

Activity Watch(const QQuickWindow& window)
{
    RunFor(500ms);
    Activity activity;
    const QObject watching;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &watching, [&] { ++activity.frames; });
    const Stopwatch wall;
    const Stopwatch cpu(CLOCK_PROCESS_CPUTIME_ID);
    RunFor(3s);
    activity.percentOfCore = 100 * cpu.elapsed() / wall.elapsed();
    return activity;
}

} // namespace

LaunchCost Launch(const QString& subject)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const Stopwatch wall;
    process.start(QCoreApplication::applicationFilePath(), {LAUNCH_OPTION, subject});
    if (!process.waitForReadyRead())
        throw HarnessError("No frame was drawn by " + subject);
    const LaunchCost cost{wall.elapsed(), process.readLine().toDouble()};
    process.waitForFinished();
    return cost;
}

void DrawFirstFrame(const QString& subject)
{
    if (subject == WHOLE_APP) {
        AnnounceFirstFrame(DesktopApp().window);
        return;
    }
    QQmlApplicationEngine qml;
    qml.loadData("import QtQuick\nWindow { width: 540; height: 960; visible: true }");
    AnnounceFirstFrame(*qobject_cast<QQuickWindow*>(qml.rootObjects().constFirst()));
}

void MeasureStart(Report& report)
{
    Report::Heading(QStringLiteral("Start to the first frame: wall time, median of %1").arg(LAUNCHES));
    QList<double> empty;
    QList<double> app;
    for (int launch = 0; launch < LAUNCHES; ++launch) {
        empty.append(Launch(EMPTY_WINDOW).milliseconds);
        app.append(Launch(WHOLE_APP).milliseconds);
    }
    Report::Note("An empty window", Median(empty), "ms");
    Report::Note("The first screen, without the splash", Median(app), "ms");
    report.AtMost("The first screen against the empty window", Median(app) / Median(empty), 2, "times");
}

void MeasureStillScreen(Report& report)
{
    // Not the main menu, whose logo never stands still.
    Report::Heading("The list of games, left alone");
    DesktopApp desktop;
    ViewsManager::Instance().ShowView(View::SELECT_GAME_VIEW);
    for (int frame = 0; frame < FRAMES_TO_COME_TO_REST; ++frame)
        desktop.app.engine().Step(Harness::FRAME);

    const Activity still = Watch(desktop.window);
    report.AtMost("Drawn", still.frames, 0, "frames");
    report.AtMost("Share of a core", still.percentOfCore, 2, "%");
    desktop.window.showMinimized();
    report.AtMost("Share of a core when minimised", Watch(desktop.window).percentOfCore, still.percentOfCore,
                  "%");
}

} // namespace zintari::bench
