#include "server/accounts/Mail.h"

#include "BuildSettings.h"

#include <QProcess>

#include <csignal>
#include <unistd.h>

namespace zintari::server {

namespace {

/// Short enough for the reply to reach the app before that gives up.
constexpr int TIMEOUT_MS = 5000;

constexpr const char* MESSAGE = R"(To: %1
Subject: Je nieuwe wachtwoord voor %2
MIME-Version: 1.0
Content-Type: text/plain; charset=UTF-8

Hallo,

Je nieuwe wachtwoord is: %3

Het is een uur geldig. Zodra je ermee inlogt, vervangt het je oude wachtwoord.
Heb je hier niet om gevraagd? Dan hoef je niets te doen.
)";

/// Runs in the child, which must inherit neither the blocked stop signals nor other players' sockets.
void DetachFromServer()
{
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC);
}

} // namespace

bool MailPassword(const QString& program, const QString& address, const QString& password)
{
    QProcess process;
    // Whatever it prints may quote the password.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.setChildProcessModifier(DetachFromServer);
    // After "--", an address that begins with a hyphen is not taken for an option.
    process.start(program, {"-i", "--", address});
    process.write(QString::fromUtf8(MESSAGE).arg(address, BuildSettings::PRODUCT_NAME, password).toUtf8());
    process.closeWriteChannel();

    if (!process.waitForFinished(TIMEOUT_MS) || process.exitStatus() != QProcess::NormalExit) {
        qWarning("The mail program failed: %s.", qUtf8Printable(process.errorString()));
        process.kill();
        process.waitForFinished();
        return false;
    }
    if (process.exitCode() != 0)
        qWarning("The mail program ended with status %d.", process.exitCode());
    return process.exitCode() == 0;
}

} // namespace zintari::server
