// zintari-bench: prints the figures of speed and memory beside their targets, and fails on a miss.

#include "Launch.h"
#include "Sections.h"
#include "support/harness/Harness.h"

#include <QGuiApplication>

#include <iostream>

using namespace zintari;
using namespace zintari::bench;

namespace {

// Kept apart from EXIT_FAILURE, which stands for a missed target or an error.
constexpr int EXIT_BAD_USAGE = 2;

// Sections run in the order of this table, whatever the order of the arguments.
const std::pair<QString, void (*)(Report&)> SECTIONS[] = {
    {"start", MeasureStart},   {"renderer", MeasureRenderer}, {"still", MeasureStillScreen},
    {"menu", MeasureMainMenu}, {"frames", MeasureFrames},     {"memory", MeasureMemoryGrowth},
    {"server", MeasureServer}};

int RunSections(const QStringList& wanted)
{
    QStringList names;
    for (const auto& section : SECTIONS)
        names.append(section.first);
    // All names are checked before anything is measured, so a typing error does not surface after
    // a long run. An empty list passes, and means every section.
    if (!std::ranges::all_of(wanted, [&](const QString& name) { return names.contains(name); })) {
        std::cerr << "Usage: zintari-bench [" << names.join("] [").toStdString() << "]\n";
        return EXIT_BAD_USAGE;
    }

    Report report;
    for (const auto& [name, measure] : SECTIONS) {
        if (wanted.isEmpty() || wanted.contains(name))
            measure(report);
    }
    // One missed target in any section is enough to fail the run.
    return report.allMet() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv)
{
    // Read from argv directly, because the platform must be settled before QGuiApplication is
    // made, and Qt's own list of arguments exists only after that.
    const QLatin1String mode(argc > 1 ? argv[1] : "");
    const bool inRealWindow = mode == WATCH_OPTION || mode == COMPARE_RENDERERS_OPTION ||
                              (mode == LAUNCH_OPTION && argc > 2 && argv[2] == APP_IN_WINDOW);
    if (!inRealWindow)
        Harness::UseOffscreenPlatform();
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    try {
        if (arguments.value(0) == WATCH_OPTION)
            WatchInWindow(arguments.value(1));
        else if (arguments.value(0) == COMPARE_RENDERERS_OPTION)
            CompareRenderers();
        else if (arguments.value(0) == LAUNCH_OPTION)
            DrawFirstFrame(arguments.value(1));
        else
            return RunSections(arguments);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // Goes to the error stream, as a parent process reads standard output as figures.
        std::cerr << "zintari-bench: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
