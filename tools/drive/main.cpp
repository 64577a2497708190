// zintari-drive: the test harness with a command line. See docs/architecture.md for its commands.

#include "platform/HttpClient.h"
#include "support/harness/Harness.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

#include <iostream>

using namespace zintari;

namespace {

// For bad options only. A command that fails is reported in its own reply and leaves the exit code
// alone.
constexpr int EXIT_BAD_USAGE = 2;
constexpr double MAX_SECONDS = 1e8;
// Keeps coordinates far inside the range of an int, which ReadPixels rounds them to.
constexpr double MAX_PIXEL = 1e5;

double ReadNumber(const QString& text, double lowest, double highest)
{
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (!ok || !(number >= lowest && number <= highest))
        throw HarnessError(
            QStringLiteral("\"%1\" is not a number from %2 to %3").arg(text).arg(lowest).arg(highest));
    return number;
}

// The limits count points, not numbers: 2 to 1000 points are 4 to 2000 numbers. Extra spaces
// between numbers do no harm, and fractions are rounded, so "10.6 20" becomes (11, 20).
QList<QPoint> ReadPixels(const QString& text, qsizetype fewest, qsizetype most)
{
    const QStringList numbers = text.split(u' ', Qt::SkipEmptyParts);
    if (numbers.size() % 2 != 0 || numbers.size() < 2 * fewest || numbers.size() > 2 * most)
        throw HarnessError("Wrong number of coordinates");
    QList<QPoint> pixels;
    for (qsizetype i = 0; i < numbers.size(); i += 2)
        pixels.append(QPointF(ReadNumber(numbers[i], -MAX_PIXEL, MAX_PIXEL),
                              ReadNumber(numbers[i + 1], -MAX_PIXEL, MAX_PIXEL))
                          .toPoint());
    return pixels;
}

// Carries out one command and throws if it cannot. Only tree and record add to the reply. A key
// other than enter or back matches no branch of its own and ends as an unknown command. The shot
// command comes last, in reverse: whatever is not shot is refused, and then the picture is saved.
void Execute(Harness& app, const QString& line, QJsonObject& reply)
{
    // The command has to start the line, as a leading space would make this empty and the command
    // unknown.
    const QString command = line.section(u' ', 0, 0);
    // Kept untrimmed for the type command, where spaces are part of the text: "type  a " types a
    // space, an a and a space. The other commands use the trimmed argument.
    const QString rest = line.section(u' ', 1);
    const QString argument = rest.trimmed();

    if (command == "step")
        app.Step(ReadNumber(argument, 0, MAX_SECONDS));
    else if (command == "settle")
        app.Settle();
    else if (command == "tap")
        app.Tap(argument);
    else if (command == "tapxy")
        app.TapAt(ReadPixels(argument, 1, 1).first());
    else if (command == "drag")
        app.Drag(ReadPixels(argument, 2, 1000));
    else if (command == "type")
        app.Type(rest);
    else if (command == "key" && argument == "enter")
        app.Key(Qt::Key_Return);
    else if (command == "key" && argument == "back")
        app.Back();
    else if (command == "suspend")
        app.Suspend(ReadNumber(argument, 0, MAX_SECONDS));
    else if (command == "show")
        app.Show(argument);
    else if (command == "tree")
        reply["nodes"] = app.Tree();
    else if (command == "record")
        reply["events"] = app.recording().TakeEvents();
    else if (command != "shot")
        throw HarnessError("Unknown command: " + line);
    else if (!app.Screenshot().save(argument, "PNG"))
        throw HarnessError("Could not write " + argument);
}

// Gives one reply for each command, also when it fails, so that the caller can keep commands and
// replies in step.
QJsonObject Answer(Harness& app, const QString& line)
{
    QJsonObject reply{{"ok", true}};
    try {
        Execute(app, line, reply);
    } catch (const std::exception& error) {
        // Replaces the whole reply, so nothing that Execute had put in it stays. The state of the
        // app is still added below, and the caller sees where a failed command left it.
        reply = {{"ok", false}, {"error", error.what()}};
    }
    // An empty name becomes null in the JSON, not an empty string.
    const auto nameOrNull = [](const QString& name) { return name.isEmpty() ? QJsonValue() : name; };
    reply["view"] = nameOrNull(app.viewName());
    reply["popup"] = nameOrNull(app.popupName());
    reply["locked"] = app.locked();
    reply["time"] = app.reportedTime();
    return reply;
}

Harness::Options ReadOptions()
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Drives the app offscreen: one command per line in, one line of JSON out.");
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption dataDir("data-dir", "Keep the data in <dir> instead of a temporary folder.",
                                     "dir");
    const QCommandLineOption seed("seed", "Seed the random generator.", "n");
    const QCommandLineOption size("size", "The window's size in pixels.", "WxH", "540x960");
    const QCommandLineOption now("now", "The local date and time at the start, as 2027-03-09T14:05:07.",
                                 "time");
    const QCommandLineOption server("server", "Use the game server at <url>; without it there is none.",
                                    "url");
    const QCommandLineOption noPermission("no-notification-permission",
                                          "The device does not let the app notify.");
    const QCommandLineOption offline("offline", "The device has no network.");
    parser.addOptions({dataDir, seed, size, now, server, noPermission, offline});
    // Unlike process, parse does not end the program on an error. That lets main report it in the
    // same way as the other bad options, but it also means that help has to be handled here.
    if (!parser.parse(QCoreApplication::arguments()))
        throw HarnessError(parser.errorText());
    if (parser.isSet(help))
        parser.showHelp();

    // For "540x960", index 0 gives 540 and index 1 gives 960. Without an x, the second part is
    // empty and ReadNumber refuses it.
    const auto side = [&](int index) {
        return static_cast<int>(ReadNumber(parser.value(size).section(u'x', index, index), 1, 8192));
    };
    // The designated initializers have to keep the order in which Harness::Options declares its
    // members. The largest quint32 fits a double exactly, so the check of the seed's range loses
    // nothing.
    const Harness::Options options{
        .dataDir = parser.value(dataDir),
        .seed = parser.isSet(seed) ? static_cast<quint32>(ReadNumber(parser.value(seed), 0,
                                                                     std::numeric_limits<quint32>::max()))
                                   : QRandomGenerator::global()->generate(),
        .size = {side(0), side(1)},
        .now = parser.isSet(now) ? QDateTime::fromString(parser.value(now), Qt::ISODate)
                                 : QDateTime::currentDateTime(),
        .server = HttpClient::ParseBaseUrl(parser.value(server)).value_or(QUrl()),
        .hasNetwork = !parser.isSet(offline),
        .notificationPermission = parser.isSet(noPermission) ? PushService::Permission::Denied
                                                             : PushService::Permission::Authorized,
    };
    if (!options.now.isValid())
        throw HarnessError("--now takes a date and time such as 2027-03-09T14:05:07");
    // The empty URL can also mean that no server was asked for. Only the test for the option tells
    // a refused address from that.
    if (parser.isSet(server) && options.server.isEmpty())
        throw HarnessError("--server takes an address that starts with http:// or https://");
    return options;
}

} // namespace

int main(int argc, char** argv)
{
    // Comes before the application object, which settles its platform while it is constructed.
    Harness::UseOffscreenPlatform();
    const QGuiApplication application(argc, argv);
    try {
        Harness app(ReadOptions());
        // Runs until the input ends, keeping one app for all commands, so each starts from the
        // state that the last one left.
        for (std::string line; std::getline(std::cin, line);) {
            // Dropping the carriage return lets input with Windows line endings work, where
            // "settle" would otherwise be unknown. Blank lines get no reply. Each reply is flushed
            // at once, because a caller on a pipe may wait for it before sending more.
            if (const QString command = QString::fromStdString(line).remove(u'\r');
                !command.trimmed().isEmpty())
                std::cout << QJsonDocument(Answer(app, command)).toJson(QJsonDocument::Compact).constData()
                          << std::endl;
        }
    } catch (const HarnessError& error) {
        std::cerr << "zintari-drive: " << error.what() << '\n';
        return EXIT_BAD_USAGE;
    }
    return EXIT_SUCCESS;
}
