/*
 * Turns the server's command line into an Options value, or throws std::invalid_argument with the
 * reason. Describe declares the options for both Parse and HelpText, so the help lists just what
 * is accepted. Parse deals with help and version first, then checks each value through small
 * helpers that reject bad ones by throwing, so a caller gets either a complete result or none.
 * Besides reading arguments, it may read and close the key's descriptor.
 */
#include "server/Options.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QHostAddress>
#include <QStandardPaths>

#include <limits>
#include <stdexcept>
#include <unistd.h>

namespace zintari::server {

namespace {

constexpr qsizetype MAX_KEY_BYTES = 1024;

void Describe(QCommandLineParser& parser)
{
    // The defaults come from the struct itself, so the help, the parser and a default-made Options
    // cannot disagree.
    const Options defaults;
    parser.setApplicationDescription("The game server: accounts, scores and friends.");
    parser.addOptions({
        {"data-dir", "Keep the data in this folder (required).", "DIR"},
        {"port", QString("Listen on this port; 0 picks a free one (default %1).").arg(defaults.port), "N",
         QString::number(defaults.port)},
        {"listen", QString("Listen on this address (default %1).").arg(defaults.host), "ADDRESS",
         defaults.host},
        {"min-version", "Refuse apps with a lower protocol version (1.4 is 140).", "N",
         QString::number(defaults.minVersion)},
        {"sendmail",
         "Mail new passwords through this sendmail-compatible program: a path, or a name on the PATH.",
         "PROGRAM"},
        {"parent", "Stop when the process PID, which started this one, has ended.", "PID", "0"},
        {"trusted-proxy",
         "Requests from this address come through a proxy: the client is the address that it puts last "
         "in X-Forwarded-For.",
         "ADDRESS"},
        {"listen-fd",
         "Take connections on the listening socket FD, inherited from the program that started this one, in "
         "place of --listen and --port.",
         "FD"},
        {"key-fd",
         "Read a key from the open file descriptor FD, to its end, and refuse every request without it.",
         "FD"},
        {{"h", "help"}, "Show this help."},
        {"version", "Show the version."},
    });
}

[[noreturn]] void Reject(const QString& reason)
{
    // Folds line breaks and runs of blanks into single spaces, which keeps the reason on one line
    // even when it quotes an argument that contains them.
    throw std::invalid_argument(reason.simplified().toStdString());
}

// An option left out yields its declared default here. One without a default yields an empty text,
// which is no number and is rejected, so ask isSet first for those. With a maximum of 65535, 70000
// is refused and 0 is accepted.
int Number(const QCommandLineParser& parser, const QString& name, int max)
{
    bool ok = false;
    const int number = parser.value(name).toInt(&ok);
    if (!ok || number < 0 || number > max)
        Reject(QString("--%1 needs a number from 0 to %2.").arg(name).arg(max));
    return number;
}

// Since --listen has a default, it fails here only when given an empty value; --data-dir has none,
// so leaving it out fails as well.
QString Text(const QCommandLineParser& parser, const QString& name)
{
    if (parser.value(name).isEmpty())
        Reject(QString("--%1 with a value is required.").arg(name));
    return parser.value(name);
}

/// Found as the mail is started: a bare name on the PATH, anything else as a path.
bool CanRun(const QString& program)
{
    if (!program.contains(u'/'))
        return !program.isEmpty() && !QStandardPaths::findExecutable(program).isEmpty();
    const QFileInfo file(program);
    return file.isFile() && file.isExecutable();
}

/// Read once, and closed, so that nothing the server starts inherits it.
QByteArray ReadKey(const QCommandLineParser& parser)
{
    const int descriptor = Number(parser, "key-fd", std::numeric_limits<int>::max());
    QByteArray key;
    char buffer[256];
    ssize_t got = 0;
    while ((got = read(descriptor, buffer, sizeof buffer)) > 0 && key.size() < MAX_KEY_BYTES)
        key.append(buffer, got);
    // Closed before the checks, so that a rejected key leaves no open descriptor behind either.
    close(descriptor);
    // Blanks and line breaks around the key are not part of it, so a writer may end it with a
    // newline.
    key = key.trimmed();
    if (got < 0 || key.isEmpty() || key.size() > MAX_KEY_BYTES)
        Reject("--key-fd gave no key.");
    return key;
}

} // namespace

Options Options::Parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    Describe(parser);
    // parse() only reports errors, where process() would print them and end the program itself.
    // That is also why help and version are handled by hand below.
    if (!parser.parse(arguments))
        Reject(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        Reject(QString("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst()));
    // Answered before any value is checked, so that --help works without the required --data-dir.
    // If both are given, help wins over version.
    if (parser.isSet("help"))
        return {.action = Action::ShowHelp};
    if (parser.isSet("version"))
        return {.action = Action::ShowVersion};

    Options options;
    options.port = Number(parser, "port", std::numeric_limits<quint16>::max());
    options.minVersion = Number(parser, "min-version", std::numeric_limits<int>::max());
    options.host = Text(parser, "listen");
    options.dataDir = Text(parser, "data-dir");
    // Told now rather than at the first mailed password, whose player is told that it was sent.
    if (parser.isSet("sendmail")) {
        options.sendmail = parser.value("sendmail");
        if (!CanRun(options.sendmail))
            Reject(QString("--sendmail '%1' is no program that can be run.").arg(options.sendmail));
    }
    options.parent = Number(parser, "parent", std::numeric_limits<int>::max());
    // The server watches for its parent to change: one that never was its parent would read as one
    // that has gone, and the server would end at once, as if stopped, with success.
    if (options.parent != 0 && options.parent != getppid())
        Reject(QString("--parent %1 is not the process that started this server.").arg(options.parent));
    if (parser.isSet("trusted-proxy")) {
        options.trustedProxy = QHostAddress(parser.value("trusted-proxy"));
        // A text that is no IP address, such as a host name, leaves the address null. Passed on,
        // that would mean that clients connect directly.
        if (options.trustedProxy.isNull())
            Reject("--trusted-proxy needs an IP address.");
    }
    // Without the option the field keeps its -1, which tells an absent socket from descriptor 0.
    if (parser.isSet("listen-fd"))
        options.listenFd = Number(parser, "listen-fd", std::numeric_limits<int>::max());
    // Read last, because reading uses the descriptor up: a command line refused for another option
    // has not touched it.
    if (parser.isSet("key-fd"))
        options.key = ReadKey(parser);
    return options;
}

QString Options::HelpText()
{
    QCommandLineParser parser;
    Describe(parser);
    return parser.helpText();
}

} // namespace zintari::server
