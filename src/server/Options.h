#pragma once

#include <QHostAddress>
#include <QStringList>

namespace zintari::server {

/// What the command line asks for.
struct Options
{
    enum class Action { Serve, ShowHelp, ShowVersion };

    Action action = Action::Serve;
    QString dataDir;
    QString host = QStringLiteral("127.0.0.1");
    int port = 8471;
    int minVersion = 0;
    QString sendmail;
    /// When not 0, the process that started the server, which stops once that is no longer its parent.
    int parent = 0;
    QHostAddress trustedProxy; ///< null when clients connect directly
    /// When not empty, every request must carry it as `Authorization: Bearer <key>`. The app that starts
    /// its own server hands it one through an inherited pipe (`--key-fd`), which no other user can read.
    QByteArray key;
    /// When not -1, a socket that already listens, in place of `host` and `port`: the app that starts
    /// its own server holds it for its whole life (`--listen-fd`), so that while the server is down no
    /// other program can take the port and read what the app sends there.
    int listenFd = -1;

    /// `arguments` begins with the program's name. Throws std::invalid_argument with a one-line reason.
    static Options Parse(const QStringList& arguments);
    static QString HelpText();
};

} // namespace zintari::server
