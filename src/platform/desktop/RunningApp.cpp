#include "platform/desktop/RunningApp.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QLoggingCategory>

#include <cstdio>

namespace zintari {

namespace {

Q_LOGGING_CATEGORY(runningAppLog, "zintari.app", QtWarningMsg)

constexpr QByteArrayView SHOW = "show\n";
constexpr QByteArrayView SHOWN = "shown\n";
/// The app may still be waiting for its server, which takes up to 5 s, before it reads the socket.
constexpr int ANSWER_MILLISECONDS = 8000;
constexpr int CONNECT_MILLISECONDS = 1000;

/// A full path: a name that is none would be taken as one in the folder for temporary files.
QString SocketPath(const QString& dataDir)
{
    return QDir(dataDir).absoluteFilePath("zintari.socket");
}

} // namespace

RunningApp::RunningApp(const QString& dataDir)
{
    const QString path = SocketPath(dataDir);
    // Whoever holds the data folder owns the socket; one left by an app that died is in the way.
    QLocalServer::removeServer(path);
    _server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!_server.listen(path)) {
        std::fprintf(stderr, "zintari: A second start cannot reach this app: %s.\n",
                     qUtf8Printable(_server.errorString()));
        return;
    }
    QObject::connect(&_server, &QLocalServer::newConnection, &_server, [this] { Answer(); });
}

void RunningApp::Answer()
{
    while (QLocalSocket* caller = _server.nextPendingConnection()) {
        QObject::connect(caller, &QLocalSocket::disconnected, caller, &QObject::deleteLater);
        QObject::connect(caller, &QLocalSocket::readyRead, caller, [this, caller] {
            if (!caller->canReadLine())
                return;
            if (caller->readLine() == SHOW && _window) {
                if (_window->windowStates() & Qt::WindowMinimized)
                    _window->showNormal();
                else
                    _window->show();
                _window->raise();
                _window->requestActivate();
                qCInfo(runningAppLog, "Shown again at a second start.");
            }
            caller->write(SHOWN.data(), SHOWN.size());
            caller->disconnectFromServer();
        });
    }
}

bool RunningApp::AskToShowItself(const QString& dataDir)
{
    QLocalSocket socket;
    socket.connectToServer(SocketPath(dataDir));
    if (!socket.waitForConnected(CONNECT_MILLISECONDS))
        return false;
    socket.write(SHOW.data(), SHOW.size());
    const QDeadlineTimer deadline(ANSWER_MILLISECONDS);
    while (!socket.canReadLine() && socket.waitForReadyRead(int(deadline.remainingTime()))) {
    }
    return socket.readLine() == SHOWN;
}

} // namespace zintari
