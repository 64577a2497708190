#include "server/accounts/Mail.h"

#include "BuildSettings.h"
#include "server/accounts/Fields.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QUrl>

#include <algorithm>
#include <csignal>
#include <unistd.h>

namespace zintari::server {

namespace {

using namespace std::chrono_literals;

/// A mail program that hangs must not hold up the mails after it for long.
constexpr auto TIMEOUT = 5s;

/// How long a mail that is being sent may still take once the server stops.
constexpr auto GRACE_AT_STOP = 2s;

constexpr int CHECK_INTERVAL_MS = 50;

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

bool IsAscii(QByteArrayView text)
{
    return std::ranges::all_of(text, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
}

/// The address in ASCII where it can be: with the domain in the form that mail uses for one with other
/// letters. Otherwise as it was, in UTF-8, which only a mail system that takes it in headers can deliver.
QByteArray AsciiAddress(const QString& address)
{
    const qsizetype at = address.lastIndexOf(u'@');
    const QByteArray domain = QUrl::toAce(address.sliced(at + 1));
    QByteArray ascii = address.first(at).toUtf8() + '@' + domain;
    return IsAscii(ascii) && !domain.isEmpty() ? ascii : address.toUtf8();
}

/// Until the program ends, the time-out passes, or the grace after `stopping` was set runs out.
MailOutcome AwaitProgram(QProcess& process, const std::atomic<bool>& stopping)
{
    QDeadlineTimer deadline(TIMEOUT);
    bool stopSeen = false;
    while (!process.waitForFinished(CHECK_INTERVAL_MS)) {
        if (stopping && !stopSeen) {
            stopSeen = true;
            deadline = QDeadlineTimer(
                std::min(deadline.remainingTimeAsDuration(), std::chrono::nanoseconds(GRACE_AT_STOP)));
        }
        if (deadline.hasExpired() || process.state() == QProcess::NotRunning) {
            if (process.state() != QProcess::NotRunning)
                qWarning("The mail program %s.", stopSeen ? "was stopped with the server" : "hung");
            else
                qWarning("The mail program failed: %s.", qUtf8Printable(process.errorString()));
            process.kill();
            process.waitForFinished();
            return stopSeen ? MailOutcome::Stopped : MailOutcome::Failed;
        }
    }
    if (process.exitStatus() != QProcess::NormalExit) {
        qWarning("The mail program failed: %s.", qUtf8Printable(process.errorString()));
        return MailOutcome::Failed;
    }
    if (process.exitCode() != 0) {
        qWarning("The mail program ended with status %d.", process.exitCode());
        return MailOutcome::Failed;
    }
    return MailOutcome::Sent;
}

} // namespace

MailOutcome MailPassword(const QString& program, const QString& address, const QString& password,
                         const std::atomic<bool>& stopping)
{
    // The mail program finds the recipients in the To header, and would read "a@b.nl, c@d.nl" or
    // "Anna <c@d.nl>" as another mailbox than the one the account names.
    if (!IsPlainAddress(address)) {
        qWarning("No mail sent: the account's address is not one plain mailbox.");
        return MailOutcome::Failed;
    }
    QProcess process;
    // Whatever it prints may quote the password.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.setChildProcessModifier(DetachFromServer);
    // The recipient goes in the message alone: no address is ever read as an option or an argument.
    process.start(program, {"-i", "-t"});
    process.write(QString::fromUtf8(MESSAGE)
                      .arg(QString::fromUtf8(AsciiAddress(address)), BuildSettings::PRODUCT_NAME, password)
                      .toUtf8());
    process.closeWriteChannel();

    return AwaitProgram(process, stopping);
}

} // namespace zintari::server
