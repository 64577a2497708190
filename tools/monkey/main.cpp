// zintari-monkey: plays the app at random against the real server, and stops at the first fault.

#include "Monkey.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <iostream>

using namespace zintari;

namespace {

void FailOnWarning(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message)
{
    std::cerr << qPrintable(message) << std::endl;
    if (type != QtDebugMsg && type != QtInfoMsg)
        std::abort();
}

} // namespace

int main(int argc, char** argv)
{
    Harness::UseOffscreenPlatform();
    const QGuiApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption seed("seed", "The seed of the run.", "n",
                                  QString::number(QRandomGenerator::global()->generate()));
    const QCommandLineOption minutes("minutes", "How much game time to play.", "n", "60");
    const QCommandLineOption trace("trace", "Print every action.");
    parser.addOptions({seed, minutes, trace});
    parser.process(application);

    // First, because a crash leaves no chance to say it afterwards.
    std::cout << "To repeat this run: zintari-monkey --seed " << parser.value(seed).toUInt() << " --minutes "
              << parser.value(minutes).toDouble() << std::endl;
    qInstallMessageHandler(FailOnWarning);

    Monkey monkey(parser.value(seed).toUInt(), parser.isSet(trace));
    try {
        monkey.Play(60 * parser.value(minutes).toDouble());
    } catch (const std::exception& fault) {
        std::cout << "Fault at " << monkey.app().time() << " s on " << qPrintable(monkey.app().viewName())
                  << ": " << fault.what() << '\n';
        return EXIT_FAILURE;
    }

    std::cout << "No fault. Finished games: " << monkey.watchdog().finishedGames() << ". Screens:";
    for (const auto& [name, count] : monkey.watchdog().showings().asKeyValueRange())
        std::cout << ' ' << qPrintable(name) << ' ' << count << ';';
    std::cout << '\n';
    return EXIT_SUCCESS;
}
