#pragma once

#include <QProcess>
#include <QUrl>

#include <chrono>

namespace zintari {

/// The game server as a child of this process, on a loopback port, with its data in a folder of its own.
/// It ends with this object, and with this process however that ends: the kernel stops it when its
/// parent dies, and the server itself stops once its parent has gone.
class LocalServer
{
public:
    LocalServer(QString program, QString dataDir, QStringList extraArguments = {});
    /// Asks the server to stop, and kills it when it does not.
    ~LocalServer();
    Q_DISABLE_COPY_MOVE(LocalServer)

    /// The server beside the running program, else the one on the PATH; empty when there is none.
    static QString FindProgram();

    /// Starts the server, on a free port the first time and on the same one after, and waits until it
    /// listens. Throws std::runtime_error, with the server's own words where it gave any.
    void Start(std::chrono::milliseconds timeout);

    /// The base address, ending in a slash. It stays the same over restarts.
    QString url() const { return _url.toString(); }
    int port() const { return _url.port(0); }
    const QString& dataDir() const { return _dataDir; }

    /// Ends the server at once, as kill -9 does.
    void Kill();

    /// Sends SIGTERM; true when the server then ended cleanly.
    bool Stop();

    /// Kills the server if it still runs, and starts it again on the same port and data.
    void Restart();

    /// Makes the server hang: it takes connections, and answers none until it recovers.
    void Freeze();

    /// Undoes a `Kill` or a `Freeze`.
    void Recover();

private:
    const QString _program;
    const QString _dataDir;
    const QStringList _extraArguments;
    QProcess _process;
    QUrl _url;
};

} // namespace zintari
