#include "server/accounts/Mail.h"

#include "BuildSettings.h"

#include <QProcess>
#include <QUrl>

#include <algorithm>
#include <csignal>
#include <unistd.h>

namespace zintari::server {

namespace {

/// A mail program that hangs must not hold up the mails after it for long.
constexpr int TIMEOUT_MS = 5000;

/// Of the text between "=?UTF-8?B?" and "?=", so that an encoded word stays within 75 characters.
constexpr int MAX_ENCODED_BYTES = 45;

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
/// letters. Otherwise as it was, which only a mail system that takes UTF-8 can deliver.
QByteArray AsciiAddress(const QString& address)
{
    const qsizetype at = address.lastIndexOf(u'@');
    const QByteArray domain = QUrl::toAce(address.sliced(at + 1));
    QByteArray ascii = address.first(at).toUtf8() + '@' + domain;
    return IsAscii(ascii) && !domain.isEmpty() ? ascii : address.toUtf8();
}

/// A header may hold only ASCII. An address that has no ASCII form becomes the name of an empty group,
/// in encoded words of whole characters, which mail programs show as the address itself.
QByteArray ToHeader(const QString& address)
{
    const QByteArray ascii = AsciiAddress(address);
    if (IsAscii(ascii))
        return ascii;
    QByteArrayList words;
    QByteArray word;
    for (const char32_t character : address.toUcs4()) {
        const QByteArray bytes = QString::fromUcs4(&character, 1).toUtf8();
        if (word.size() + bytes.size() > MAX_ENCODED_BYTES) {
            words.append("=?UTF-8?B?" + word.toBase64() + "?=");
            word.clear();
        }
        word += bytes;
    }
    words.append("=?UTF-8?B?" + word.toBase64() + "?=");
    return words.join("\n ") + ":;";
}

} // namespace

bool MailPassword(const QString& program, const QString& address, const QString& password)
{
    // The mail program reads its argument as a list of addresses: "a@b.nl, c@d.nl" or "Anna <c@d.nl>"
    // would send the password to a mailbox that the account does not name.
    if (std::ranges::any_of(QStringView(u",<>"),
                            [&](QChar separator) { return address.contains(separator); })) {
        qWarning("No mail sent: the account's address would name another recipient.");
        return false;
    }
    QProcess process;
    // Whatever it prints may quote the password.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.setChildProcessModifier(DetachFromServer);
    // After "--", an address that begins with a hyphen is not taken for an option.
    process.start(program, {"-i", "--", QString::fromUtf8(AsciiAddress(address))});
    process.write(QString::fromUtf8(MESSAGE)
                      .arg(QString::fromLatin1(ToHeader(address)), BuildSettings::PRODUCT_NAME, password)
                      .toUtf8());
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
