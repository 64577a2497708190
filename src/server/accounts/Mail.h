#pragma once

#include <QString>

namespace zintari::server {

/// Mails a new password through a sendmail-compatible program; false, with a line in the log, when
/// that program fails or hangs. The address must hold no control characters.
bool MailPassword(const QString& program, const QString& address, const QString& password);

} // namespace zintari::server
