#include "server/accounts/Secrets.h"

#include <QCryptographicHash>
#include <QSemaphore>

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace zintari::server::Secrets {

namespace {

void InitSodium()
{
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw std::runtime_error("libsodium could not start");
}

/// Each hash takes 64 MB, so a crowd of sign-ins has to queue.
[[nodiscard]] QSemaphoreReleaser WaitForHashingTurn()
{
    constexpr int MAX_HASHES_AT_ONCE = 4;
    static QSemaphore turns(MAX_HASHES_AT_ONCE);
    InitSodium();
    turns.acquire();
    return QSemaphoreReleaser(turns);
}

} // namespace

QString HashPassword(const QString& password)
{
    const QByteArray bytes = password.toUtf8();
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    const auto turn = WaitForHashingTurn();
    if (crypto_pwhash_str_alg(hash.data(), bytes.constData(), bytes.size(),
                              crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("out of memory while hashing a password");
    return QString::fromLatin1(hash.data());
}

bool VerifyPassword(const QString& hash, const QString& password)
{
    if (hash.isEmpty()) {
        HashPassword(password);
        return false;
    }
    const QByteArray bytes = password.toUtf8();
    const auto turn = WaitForHashingTurn();
    return crypto_pwhash_str_verify(hash.toLatin1().constData(), bytes.constData(), bytes.size()) == 0;
}

QString NewPassword()
{
    constexpr int LENGTH = 12;
    // Without the letters and digits that look alike.
    constexpr QStringView ALPHABET = u"abcdefghjkmnpqrstuvwxyz23456789";
    InitSodium();
    QString password;
    while (password.size() < LENGTH)
        password += ALPHABET[randombytes_uniform(ALPHABET.size())];
    return password;
}

QString NewToken()
{
    constexpr int TOKEN_BYTES = 32;
    InitSodium();
    QByteArray bytes(TOKEN_BYTES, Qt::Uninitialized);
    randombytes_buf(bytes.data(), bytes.size());
    return QString::fromLatin1(bytes.toHex());
}

QByteArray HashToken(const QString& token)
{
    // A token cannot be guessed, so a fast hash is enough.
    return QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256);
}

} // namespace zintari::server::Secrets
