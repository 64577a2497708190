#include "server/accounts/Secrets.h"

#include "server/Refusal.h"

#include <QCryptographicHash>

#include <sodium.h>

#include <array>
#include <condition_variable>
#include <mutex>
#include <set>
#include <stdexcept>
#include <tuple>

namespace zintari::server::Secrets {

namespace {

void InitSodium()
{
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw std::runtime_error("libsodium could not start");
}

/// Each hash takes 64 MB and a core for a while, so only a few run at once and the others wait their
/// turn: a sign-in's before a registration's, then those of clients with fewer recent attempts, and the
/// latest first among equals, since under a crowd the earliest are the likeliest to have been given up
/// on. A crowd of guesses thus makes neither a player's sign-in nor the other requests wait long. Who
/// cannot get a turn in a few seconds is asked to try again later, before the app gives up.
class HashingTurns
{
public:
    /// Holds one turn for as long as it lives.
    class Turn
    {
    public:
        Turn(HashingTurns& turns, HashFor purpose, int recentAttempts) : _turns(turns)
        {
            _turns.Acquire(purpose, recentAttempts);
        }
        ~Turn() { _turns.Release(); }
        Q_DISABLE_COPY_MOVE(Turn)

    private:
        HashingTurns& _turns;
    };

private:
    static constexpr int MAX_HASHES_AT_ONCE = 4;
    static constexpr auto PATIENCE = std::chrono::seconds(5);

    /// Ordered by purpose, then by attempts, then from the latest arrival to the earliest.
    using Waiter = std::tuple<HashFor, int, qint64>;

    void Acquire(HashFor purpose, int recentAttempts)
    {
        std::unique_lock lock(_mutex);
        const Waiter self{purpose, recentAttempts, -++_arrivals};
        _waiting.insert(self);
        if (!_changed.wait_for(lock, PATIENCE, [&] { return _free > 0 && *_waiting.begin() == self; })) {
            _waiting.erase(self);
            throw Refusals::TOO_MANY_ATTEMPTS;
        }
        _waiting.erase(_waiting.begin());
        --_free;
        if (_free > 0 && !_waiting.empty())
            _changed.notify_all();
    }

    void Release()
    {
        {
            const std::scoped_lock lock(_mutex);
            ++_free;
        }
        _changed.notify_all();
    }

    std::mutex _mutex;
    std::condition_variable _changed;
    int _free = MAX_HASHES_AT_ONCE;
    qint64 _arrivals = 0;
    std::set<Waiter> _waiting;
};

[[nodiscard]] HashingTurns::Turn WaitForHashingTurn(HashFor purpose, int recentAttempts)
{
    static HashingTurns turns;
    InitSodium();
    return {turns, purpose, recentAttempts};
}

} // namespace

QString HashPassword(const QString& password, int recentAttempts, HashFor purpose)
{
    const QByteArray bytes = password.toUtf8();
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    const auto turn = WaitForHashingTurn(purpose, recentAttempts);
    if (crypto_pwhash_str_alg(hash.data(), bytes.constData(), bytes.size(),
                              crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("out of memory while hashing a password");
    return QString::fromLatin1(hash.data());
}

bool VerifyPassword(const QString& hash, const QString& password, int recentAttempts)
{
    if (hash.isEmpty()) {
        HashPassword(password, recentAttempts);
        return false;
    }
    const QByteArray bytes = password.toUtf8();
    const auto turn = WaitForHashingTurn(HashFor::Player, recentAttempts);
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
