/*
 * Reads and changes single accounts inside the caller's transaction, which the caller has to
 * commit for a change to last.
 */
#include "server/accounts/UserTable.h"

#include "server/Refusal.h"

namespace zintari::server {

User LoadUser(Transaction& transaction, int userId)
{
    Rows row = transaction.Query("SELECT username, email, yob, sex FROM users WHERE id = ?", userId);
    if (!row.Next())
        throw Refusals::UNKNOWN_PLAYER;
    User user{.id = userId, .username = row.Text(0), .email = row.Text(1), .yob = row.OptionalInt(2)};
    // An empty text leaves the field unset, and front() must not be called on an empty string.
    if (const QString sex = row.Text(3); !sex.isEmpty())
        user.sex = sex.front();
    return user;
}

void ReplacePassword(Transaction& transaction, int userId, const QString& passwordHash,
                     const std::optional<QByteArray>& sparedTokenHash)
{
    transaction.Run("UPDATE users SET password_hash = ? WHERE id = ?", passwordHash, userId);
    // IS NOT also compares with NULL: with no token spared every hash differs from it and goes,
    // whereas != would yield NULL and delete nothing.
    transaction.Run("DELETE FROM tokens WHERE user_id = ? AND token_hash IS NOT ?", userId, sparedTokenHash);
    transaction.Run("DELETE FROM mailed_passwords WHERE user_id = ?", userId);
}

User OtherPlayer(const Rows& row)
{
    return {.id = row.Int(0), .username = row.Text(1)};
}

} // namespace zintari::server
