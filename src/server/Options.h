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
    /// When not 0, the server stops once the process with this id is no longer its parent.
    int parent = 0;
    QHostAddress trustedProxy; ///< null when clients connect directly

    /// `arguments` begins with the program's name. Throws std::invalid_argument with a one-line reason.
    static Options Parse(const QStringList& arguments);
    static QString HelpText();
};

} // namespace zintari::server
