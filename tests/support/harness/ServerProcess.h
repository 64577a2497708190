#pragma once

#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

namespace zintari {

/// The real game server, on a free loopback port with its data in a temporary folder, for as long as
/// this object lives. Throws std::runtime_error when the server does not come up.
class ServerProcess
{
public:
    explicit ServerProcess(QStringList extraArguments = {});
    ~ServerProcess();
    Q_DISABLE_COPY_MOVE(ServerProcess)

    /// The server lies beside the running program.
    static QString ProgramPath();

    /// The base address, ending in a slash. It stays the same over restarts.
    QString url() const { return _url.toString(); }
    int port() const { return _url.port(0); }
    QString dataDir() const { return _dataDir.path(); }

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
    void Start();

    const QStringList _extraArguments;
    QTemporaryDir _dataDir;
    QProcess _process;
    QUrl _url;
};

} // namespace zintari
