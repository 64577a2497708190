/*
 * Runs the game server as a child process on a loopback socket that this process opens and the
 * child inherits. Launch prepares the socket and the key pipe and starts the program; Start then
 * blocks until the server's ready line arrives, while StartAgain leaves that line to a signal
 * handler. Ends that nobody asked for pass through HandleEnd, which plans the next start with a
 * growing delay. The flags tell the signal handlers which of these paths is under way, so they are
 * set before the process is touched.
 */
#include "platform/desktop/LocalServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <arpa/inet.h>
#include <csignal>
#include <fcntl.h>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zintari {

namespace {

Q_LOGGING_CATEGORY(serverLog, "zintari.server", QtInfoMsg)

using namespace std::chrono_literals;

// The first line of the server's output must begin with this; in Start, the rest of that line is
// taken as the base address.
constexpr QByteArrayView READY = "Listening on ";
constexpr int STOP_MILLISECONDS = 5000;
constexpr int KEY_BYTES = 32;

/// The first wait before a start again, and the longest; a server that ran this long before it ended
/// starts again after the first wait.
constexpr std::chrono::milliseconds FIRST_RESTART_DELAY = 250ms;
constexpr std::chrono::milliseconds LONGEST_RESTART_DELAY = 30s;
constexpr std::chrono::milliseconds STEADY_RUN = 60s;

QString HowItEnded(int exitCode, QProcess::ExitStatus status)
{
    // For a crash, Qt passes the signal number as the exit code on Unix, so a killed server reads
    // "was ended by signal 9".
    return status == QProcess::CrashExit ? QString("was ended by signal %1").arg(exitCode)
                                         : QString("ended with exit code %1").arg(exitCode);
}

/// The reading end of a pipe that holds the key and nothing after it. The key is far smaller than a
/// pipe holds, so it is written whole before anyone reads it.
int KeyReader(const QByteArray& key)
{
    int ends[2] = {-1, -1};
    if (pipe2(ends, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe for the game server's key");
    const bool written = write(ends[1], key.constData(), key.size()) == key.size();
    // The reader meets the end of the data only once no writing end is open, so this one is closed
    // before the server starts.
    close(ends[1]);
    if (!written) {
        close(ends[0]);
        throw std::runtime_error("cannot hand the game server its key");
    }
    return ends[0];
}

/// A socket that listens on a free loopback port.
int LoopbackListener()
{
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Port 0 lets the kernel pick a free port.
    sockaddr_in address{
        .sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener, SOMAXCONN) != 0) {
        if (listener >= 0)
            close(listener);
        throw std::runtime_error("cannot listen on a loopback port for the game server");
    }
    return listener;
}

// A shutdown acts on the socket itself, not on one process's descriptor, so this process can see
// here that the server shut down the socket they share.
bool Listens(int socket)
{
    int accepting = 0;
    socklen_t size = sizeof accepting;
    return getsockopt(socket, SOL_SOCKET, SO_ACCEPTCONN, &accepting, &size) == 0 && accepting != 0;
}

} // namespace

LocalServer::LocalServer(QString program, QString dataDir, QStringList extraArguments)
    : _program(std::move(program)), _dataDir(std::move(dataDir)), _extraArguments(std::move(extraArguments)),
      _restartDelay(FIRST_RESTART_DELAY)
{
    // What the server says about itself goes where this program's own complaints go.
    _process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const pid_t parent = getpid();
    // Runs in the child between fork and exec, and sees the members as they were at the fork:
    // Launch must set both descriptors before it starts the process. Close-on-exec is cleared only
    // in the child, so other programs started from here do not inherit them.
    _process.setChildProcessModifier([parent, this] {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The parent may have died before the line above took effect.
        if (getppid() != parent)
            _exit(EXIT_FAILURE);
        // The descriptors that the server is to inherit.
        for (const int descriptor : {_listener, _keyReader}) {
            if (descriptor >= 0)
                fcntl(descriptor, F_SETFD, 0);
        }
    });
    QObject::connect(
        &_process, &QProcess::finished, &_process,
        [this](int exitCode, QProcess::ExitStatus status) { HandleEnd(HowItEnded(exitCode, status)); });
    // A program that fails to start never emits `finished`, so that case is reported from here.
    // Other errors are left to `finished`, or one end would count twice.
    QObject::connect(&_process, &QProcess::errorOccurred, &_process, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            HandleEnd("cannot be started");
    });
    QObject::connect(&_process, &QProcess::readyReadStandardOutput, &_process,
                     [this] { HandleAnswerAfterRestart(); });
    _restartTimer.setSingleShot(true);
    QObject::connect(&_restartTimer, &QTimer::timeout, &_process, [this] { StartAgain(); });
}

LocalServer::~LocalServer()
{
    // Cleared first, because waiting for the process emits `finished`, and HandleEnd would
    // otherwise plan another start.
    _keepRunning = false;
    if (_process.state() != QProcess::NotRunning && !Stop())
        Kill();
    if (_listener >= 0)
        close(_listener);
}

QString LocalServer::FindProgram()
{
    const QString beside = QCoreApplication::applicationDirPath() + "/zintari-server";
    if (QFileInfo(beside).isExecutable())
        return beside;
    return QStandardPaths::findExecutable("zintari-server");
}

void LocalServer::RequireKey()
{
    QByteArray bytes(KEY_BYTES, Qt::Uninitialized);
    QRandomGenerator::system()->generate(bytes.begin(), bytes.end());
    // Hex makes the 32 random bytes 64 plain characters, fit for a request header.
    _key = bytes.toHex();
}

void LocalServer::Launch()
{
    _ending = false;
    // A start asked for by hand takes the place of one that was still waiting on the timer.
    _restartTimer.stop();
    // A server that stopped cleanly shut the socket down as it went.
    if (_listener >= 0 && !Listens(_listener))
        close(std::exchange(_listener, -1));
    if (_listener < 0)
        _listener = LoopbackListener();
    QStringList arguments{"--listen-fd", QString::number(_listener), "--data-dir", _dataDir,
                          "--parent",    QString::number(getpid())};
    if (!_key.isEmpty()) {
        _keyReader = KeyReader(_key);
        arguments += {"--key-fd", QString::number(_keyReader)};
    }
    _process.start(_program, arguments + _extraArguments);
    // The child has its own copy by now. Setting the member back to -1 keeps a later child from
    // acting on a number that may since belong to another descriptor.
    if (_keyReader >= 0)
        close(std::exchange(_keyReader, -1));
}

void LocalServer::Start(std::chrono::milliseconds timeout)
{
    const QDeadlineTimer deadline(timeout);
    // With `_restarting` false, HandleAnswerAfterRestart leaves the output alone while the loop
    // below waits, so the ready line is still there to read.
    _restarting = _startedAgain = false;
    Launch();
    // Output may come in pieces, so the wait goes on until a whole line is in, the time is up or
    // the process has ended.
    while (!_process.canReadLine() && _process.waitForReadyRead(int(deadline.remainingTime()))) {
    }
    const QByteArray line = _process.readLine().trimmed();
    if (line.startsWith(READY)) {
        _url = QUrl::fromEncoded(line.sliced(READY.size()));
        _listening.start();
        return;
    }
    // Read before Kill, after which a server that was merely slow would look like one that had
    // ended.
    const bool running = _process.state() != QProcess::NotRunning;
    Kill();
    std::string reason = _program.toStdString();
    if (running)
        reason += " did not answer in time";
    else if (_process.error() == QProcess::FailedToStart)
        reason += " cannot be started";
    else
        reason += " ended at once";
    throw std::runtime_error(reason);
}

void LocalServer::HandleEnd(const QString& how)
{
    if (!_keepRunning || _ending)
        return;
    // The first end after Start waits 250 ms. Each further end within 60 s of listening, or before
    // listening at all, doubles that: 500 ms, 1 s and so on to 16 s, then 30 s, where it stays. A
    // run of 60 s or more brings it back to 250 ms.
    const bool ranSteadily =
        !_startedAgain || (_listening.isValid() && _listening.elapsed() >= STEADY_RUN.count());
    _restartDelay = ranSteadily ? FIRST_RESTART_DELAY : std::min(_restartDelay * 2, LONGEST_RESTART_DELAY);
    // Otherwise a next server that never listens would be credited with the time since this one
    // began.
    _listening.invalidate();
    qCWarning(serverLog, "The game server %s; it starts again in %lld ms.", qUtf8Printable(how),
              static_cast<long long>(_restartDelay.count()));
    _restartTimer.start(_restartDelay);
}

void LocalServer::StartAgain()
{
    _startedAgain = true;
    _restarting = true;
    try {
        Launch();
    } catch (const std::runtime_error& failure) {
        // A missing socket or pipe counts as one more end, so it is tried again after a longer
        // wait.
        HandleEnd(failure.what());
    }
}

void LocalServer::HandleAnswerAfterRestart()
{
    if (!_restarting || !_process.canReadLine())
        return;
    // Only the first whole line is looked at; if it is not the ready line, the run never counts as
    // steady.
    _restarting = false;
    if (_process.readLine().startsWith(READY)) {
        _listening.start();
        qCInfo(serverLog, "The game server listens again.");
    }
}

void LocalServer::Kill()
{
    // Set before the wait, during which `finished` is emitted and HandleEnd has to see that this
    // end was meant.
    _ending = true;
    _process.kill();
    _process.waitForFinished();
}

bool LocalServer::Stop()
{
    _ending = true;
    _process.terminate();
    // False as well when no server was running, when it died by a signal, or when the time ran out
    // and it is still running; the caller then decides whether to kill it.
    return _process.waitForFinished(STOP_MILLISECONDS) && _process.exitStatus() == QProcess::NormalExit &&
           _process.exitCode() == 0;
}

void LocalServer::Restart()
{
    // A killed server has no chance to shut the socket down, so Launch finds it still listening
    // and the port stays the same.
    Kill();
    Start(std::chrono::seconds(30));
}

void LocalServer::Freeze()
{
    // The kernel goes on completing connections for a stopped process until the socket's backlog
    // is full.
    if (_process.state() == QProcess::Running)
        kill(static_cast<pid_t>(_process.processId()), SIGSTOP);
}

void LocalServer::Recover()
{
    // A frozen process still counts as running to QProcess, so it is woken, not started anew.
    if (_process.state() == QProcess::Running)
        kill(static_cast<pid_t>(_process.processId()), SIGCONT);
    else
        Start(std::chrono::seconds(30));
}

} // namespace zintari
