#include "support/harness/ServerProcess.h"

#include <QCoreApplication>

#include <csignal>
#include <stdexcept>
#include <sys/prctl.h>

namespace zintari {

ServerProcess::ServerProcess(QStringList extraArguments) : _extraArguments(std::move(extraArguments))
{
    _process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // A test that crashes must not leave its server behind.
    _process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    Start();
}

ServerProcess::~ServerProcess()
{
    Kill();
}

QString ServerProcess::ProgramPath()
{
    return QCoreApplication::applicationDirPath() + "/zintari-server";
}

void ServerProcess::Kill()
{
    _process.kill();
    _process.waitForFinished();
}

bool ServerProcess::Stop()
{
    _process.terminate();
    return _process.waitForFinished() && _process.exitStatus() == QProcess::NormalExit &&
           _process.exitCode() == 0;
}

void ServerProcess::Restart()
{
    Kill();
    Start();
}

void ServerProcess::Freeze()
{
    if (_process.state() == QProcess::Running)
        kill(static_cast<pid_t>(_process.processId()), SIGSTOP);
}

void ServerProcess::Recover()
{
    if (_process.state() == QProcess::Running)
        kill(static_cast<pid_t>(_process.processId()), SIGCONT);
    else
        Start();
}

void ServerProcess::Start()
{
    constexpr QByteArrayView READY = "Listening on ";

    _process.start(ProgramPath(),
                   QStringList{"--port", QString::number(port()), "--data-dir", dataDir()} + _extraArguments);
    while (!_process.canReadLine() && _process.waitForReadyRead()) {
    }
    const QByteArray line = _process.readLine().trimmed();
    if (!line.startsWith(READY))
        throw std::runtime_error("The server did not start: " + ProgramPath().toStdString());
    _url = QUrl::fromEncoded(line.sliced(READY.size()));
}

} // namespace zintari
