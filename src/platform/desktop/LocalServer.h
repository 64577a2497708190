#pragma once

#include <QElapsedTimer>
#include <QProcess>
#include <QTimer>
#include <QUrl>

#include <chrono>

namespace zintari {

/// The game server as a child of this process, on a loopback port that this process holds, with its
/// data in a folder of its own.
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

    /// From the next start on, the server refuses every request that does not carry `key()`. The key is
    /// fresh and random, and reaches the server through a pipe, not on its command line, where any
    /// user of the machine could read it.
    void RequireKey();
    /// Empty unless a key is required. Requests carry it as `Authorization: Bearer <key>`.
    const QByteArray& key() const { return _key; }

    /// When the server ends by itself from now on, it is started again on the same port, at first at
    /// once and then after longer waits while it keeps ending; why it ended goes to the log.
    void KeepRunning() { _keepRunning = true; }

    /// Starts the server, on a free port the first time and on the same one after, unless the server
    /// was stopped cleanly in between, and waits until it listens. Throws std::runtime_error, with the
    /// server's own words where it gave any.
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

    qint64 processId() const { return _process.processId(); }

private:
    /// Starts the program, without waiting for it.
    void Launch();
    void HandleEnd(const QString& how);
    void StartAgain();
    void HandleAnswerAfterRestart();

    const QString _program;
    const QString _dataDir;
    const QStringList _extraArguments;
    QProcess _process;
    QUrl _url;
    QByteArray _key;
    /// The socket that the server takes its connections on, made at the first start and held from then
    /// on, so that while the server is down the port is nobody else's and a request waits for it; -1
    /// before.
    int _listener = -1;
    /// The end of the pipe that hands the key to the server as it starts; -1 in between.
    int _keyReader = -1;
    bool _keepRunning = false;
    /// Set while the server is made to end on purpose.
    bool _ending = false;
    /// Set from a start again after an end until the server listens.
    bool _restarting = false;
    /// Whether the server runs from a start again, not from `Start`.
    bool _startedAgain = false;
    std::chrono::milliseconds _restartDelay;
    QElapsedTimer _listening;
    QTimer _restartTimer;
};

} // namespace zintari
