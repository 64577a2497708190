// zintari-monkey: plays the app at random against the real server, and stops at the first fault.

#include "Monkey.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <cmath>
#include <iostream>
#include <limits>

using namespace zintari;

namespace {

constexpr int EXIT_BAD_USAGE = 2;

void FailOnWarning(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message)
{
    // Printed and flushed first, since abort does not flush the streams. Aborting on the spot
    // keeps the call stack that led to the warning for a debugger.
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
    // The random default is passed as text, so it is read and printed like a seed that was given.
    const QCommandLineOption seed("seed", "The seed of the run.", "n",
                                  QString::number(QRandomGenerator::global()->generate()));
    const QCommandLineOption minutes("minutes", "How much game time to play.", "n", "60");
    const QCommandLineOption trace("trace", "Print every action.");
    parser.addOptions({seed, minutes, trace});
    parser.process(application);

    // A run that plays nothing would pass for one that found no fault.
    const auto refuse = [](const QString& reason) {
        std::cerr << "zintari-monkey: " << qPrintable(reason.simplified()) << std::endl;
        return EXIT_BAD_USAGE;
    };
    bool read = false;
    const quint32 seedValue = parser.value(seed).toUInt(&read);
    if (!read)
        return refuse(QString("--seed takes a whole number from 0 to %1, not \"%2\"")
                          .arg(QString::number(std::numeric_limits<quint32>::max()), parser.value(seed)));
    const double minutesValue = parser.value(minutes).toDouble(&read);
    // The negated comparison also refuses "nan". Infinity has to be refused apart, as Play would
    // never reach its end.
    if (!read || !(minutesValue > 0) || !std::isfinite(minutesValue))
        return refuse(QString("--minutes takes a number above 0, not \"%1\"").arg(parser.value(minutes)));

    // First, because a crash leaves no chance to say it afterwards.
    std::cout << "To repeat this run: zintari-monkey --seed " << seedValue << " --minutes " << minutesValue
              << std::endl;
    // Set before the monkey is made, so that a warning while the app starts up counts too.
    qInstallMessageHandler(FailOnWarning);

    // Lives outside the try block, because the handler below still asks the app for its time and
    // view.
    Monkey monkey(seedValue, parser.isSet(trace));
    try {
        // Play counts in seconds of game time: the default of 60 minutes becomes 3600.
        monkey.Play(60 * minutesValue);
    } catch (const std::exception& fault) {
        std::cout << "Fault at " << monkey.app().time() << " s on " << qPrintable(monkey.app().viewName())
                  << ": " << fault.what() << '\n';
        return EXIT_FAILURE;
    }

    // Shows how far the run got, as a run without a fault says little if few screens were reached.
    std::cout << "No fault. Finished games: " << monkey.watchdog().finishedGames() << ". Screens:";
    for (const auto& [name, count] : monkey.watchdog().showings().asKeyValueRange())
        std::cout << ' ' << qPrintable(name) << ' ' << count << ';';
    std::cout << '\n';
    return EXIT_SUCCESS;
}
