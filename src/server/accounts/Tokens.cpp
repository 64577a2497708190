#include "server/accounts/Tokens.h"

#include "server/Refusal.h"
#include "server/accounts/Secrets.h"

namespace zintari::server {

namespace {

constexpr int MAX_TOKENS = 10;
constexpr auto UNUSED_LIFE = std::chrono::days(180);

/// A use is written down once a day at most, so that a request that only reads writes nothing to disk.
constexpr auto USE_PRECISION = std::chrono::days(1);

} // namespace

QString IssueToken(Transaction& transaction, int userId)
{
    QString token = Secrets::NewToken();
    const Time now = transaction.now();
    transaction.Run("INSERT INTO tokens (user_id, token_hash, serial, used_at) VALUES "
                    "(?1, ?2, (SELECT coalesce(max(serial), 0) + 1 FROM tokens WHERE user_id = ?1), ?3)",
                    userId, Secrets::HashToken(token), now);
    // The device that has gone without the longest has to sign in again. Those unused for too long are
    // refused on use, and left to this: by a clock that runs ahead, every other device would seem so.
    transaction.Run("DELETE FROM tokens WHERE user_id = ?1 AND token_hash NOT IN "
                    "(SELECT token_hash FROM tokens WHERE user_id = ?1 ORDER BY used_at DESC, serial DESC "
                    "LIMIT ?2)",
                    userId, MAX_TOKENS);
    return token;
}

bool HasValidToken(Transaction& transaction, const User& user)
{
    if (!user.token)
        return false;
    const QByteArray tokenHash = Secrets::HashToken(*user.token);
    std::optional<Time> usedAt;
    if (Rows row = transaction.Query("SELECT used_at FROM tokens WHERE user_id = ? AND token_hash = ?",
                                     user.id, tokenHash);
        row.Next())
        usedAt = row.Moment(0);
    const Time now = transaction.now();
    if (!usedAt || *usedAt <= now - UNUSED_LIFE)
        return false;
    if (*usedAt <= now - USE_PRECISION)
        transaction.RunIfRoom("UPDATE tokens SET used_at = ? WHERE user_id = ? AND token_hash = ?", now,
                              user.id, tokenHash);
    return true;
}

void GiveTokensTimes(Transaction& transaction)
{
    transaction.Run("ALTER TABLE tokens ADD COLUMN serial INTEGER NOT NULL DEFAULT 0");
    transaction.Run("ALTER TABLE tokens ADD COLUMN used_at INTEGER NOT NULL DEFAULT 0");
    // As if used just long enough ago that their next use is noted, so that the devices still in use
    // soon stand apart from the rest.
    transaction.Run("UPDATE tokens SET used_at = ?", transaction.now() - USE_PRECISION);
}

int Authenticate(Transaction& transaction, const Request& request)
{
    if (!request.user || !HasValidToken(transaction, *request.user))
        throw Refusals::BAD_TOKEN;
    return request.user->id;
}

} // namespace zintari::server
