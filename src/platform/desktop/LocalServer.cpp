#include "platform/desktop/LocalServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QStandardPaths>

#include <csignal>
#include <stdexcept>
#include <sys/prctl.h>
#include <unistd.h>

namespace zintari {

namespace {

constexpr QByteArrayView READY = "Listening on ";
constexpr int STOP_MILLISECONDS = 5000;

} // namespace

LocalServer::LocalServer(QString program, QString dataDir, QStringList extraArguments)
    : _program(std::move(program)), _dataDir(std::move(dataDir)), _extraArguments(std::move(extraArguments))
{
    // What the server says about itself goes where this program's own complaints go.
    _process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const pid_t parent = getpid();
    _process.setChildProcessModifier([parent] {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The parent may have died before the line above took effect.
        if (getppid() != parent)
            _exit(EXIT_FAILURE);
    });
}

LocalServer::~LocalServer()
{
    if (_process.state() != QProcess::NotRunning && !Stop())
        Kill();
}

QString LocalServer::FindProgram()
{
    const QString beside = QCoreApplication::applicationDirPath() + "/zintari-server";
    if (QFileInfo(beside).isExecutable())
        return beside;
    return QStandardPaths::findExecutable("zintari-server");
}

void LocalServer::Start(std::chrono::milliseconds timeout)
{
    const QDeadlineTimer deadline(timeout);
    const QStringList arguments{"--port",   QString::number(port()),  "--data-dir", _dataDir,
                                "--parent", QString::number(getpid())};
    _process.start(_program, arguments + _extraArguments);
    while (!_process.canReadLine() && _process.waitForReadyRead(int(deadline.remainingTime()))) {
    }
    const QByteArray line = _process.readLine().trimmed();
    if (line.startsWith(READY)) {
        _url = QUrl::fromEncoded(line.sliced(READY.size()));
        return;
    }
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

void LocalServer::Kill()
{
    _process.kill();
    _process.waitForFinished();
}

bool LocalServer::Stop()
{
    _process.terminate();
    return _process.waitForFinished(STOP_MILLISECONDS) && _process.exitStatus() == QProcess::NormalExit &&
           _process.exitCode() == 0;
}

void LocalServer::Restart()
{
    Kill();
    Start(std::chrono::seconds(30));
}

void LocalServer::Freeze()
{
    if (_process.state() == QProcess::Running)
        kill(static_cast<pid_t>(_process.processId()), SIGSTOP);
}

void LocalServer::Recover()
{
    if (_process.state() == QProcess::Running)
        kill(static_cast<pid_t>(_process.processId()), SIGCONT);
    else
        Start(std::chrono::seconds(30));
}

} // namespace zintari
