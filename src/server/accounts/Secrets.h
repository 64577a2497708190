#pragma once

#include <QByteArray>
#include <QString>

/// Passwords and tokens: making them, and the hashes that are stored in their place.
namespace zintari::server::Secrets {

/// What a hash is for. When hashes are scarce, those for players who have an account go first.
enum class HashFor {
    Player,
    NewAccount,
};

/// Argon2id with a fresh salt. Slow on purpose, like VerifyPassword: call neither in a transaction.
/// Only a few hashes run at once; the others wait, those for players first, and among those of one kind
/// those of clients with fewer `recentAttempts`. Refuses one that cannot get a turn in a few seconds.
QString HashPassword(const QString& password, int recentAttempts = 0, HashFor purpose = HashFor::Player);

/// An empty `hash` matches nothing but takes as long, so the time taken tells nothing of an account.
bool VerifyPassword(const QString& hash, const QString& password, int recentAttempts = 0);

/// A random password that is easy to type from a mail.
QString NewPassword();

/// 256 random bits in hexadecimal.
QString NewToken();
QByteArray HashToken(const QString& token);

} // namespace zintari::server::Secrets
