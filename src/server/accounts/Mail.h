#pragma once

#include <QString>

#include <atomic>

namespace zintari::server {

enum class MailOutcome {
    Sent,
    /// With a line in the log: the program failed or hung, or the address is not plain (IsPlainAddress).
    Failed,
    /// `stopping` was set, and the program did not finish soon after: the mail may not have gone.
    Stopped,
};

/// Mails a new password through a sendmail-compatible program.
MailOutcome MailPassword(const QString& program, const QString& address, const QString& password,
                         const std::atomic<bool>& stopping);

} // namespace zintari::server
