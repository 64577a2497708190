#include "server/accounts/Upgrade.h"

#include "server/accounts/Fields.h"
#include "server/accounts/Tokens.h"

#include <QList>

namespace zintari::server {

namespace {

/// 1 had tokens without times and names as they were typed.
constexpr int VERSION_WITHOUT_TOKEN_TIMES = 1;

int StoredVersion(Transaction& transaction)
{
    Rows row = transaction.Query("PRAGMA user_version");
    row.Next();
    return row.Int(0);
}

void TrimNames(Transaction& transaction)
{
    struct Names
    {
        int id;
        QString username;
        QString email;
    };
    QList<Names> untrimmed;
    for (Rows rows = transaction.Query("SELECT id, username, email FROM users"); rows.Next();) {
        Names names{rows.Int(0), rows.Text(1), rows.Text(2)};
        if (names.username != names.username.trimmed() || names.email != names.email.trimmed())
            untrimmed.append(names);
    }
    for (const Names& names : untrimmed) {
        if (!transaction.Exists("SELECT 1 FROM users WHERE username_key = ? AND id != ?",
                                MatchKey(names.username), names.id))
            transaction.Run("UPDATE users SET username = ?, username_key = ? WHERE id = ?",
                            names.username.trimmed(), MatchKey(names.username), names.id);
        if (!transaction.Exists("SELECT 1 FROM users WHERE email_key = ? AND id != ?", MatchKey(names.email),
                                names.id))
            transaction.Run("UPDATE users SET email = ?, email_key = ? WHERE id = ?", names.email.trimmed(),
                            MatchKey(names.email), names.id);
    }
}

} // namespace

void UpgradeAccounts(Database& database)
{
    constexpr int CURRENT_VERSION = 2;
    Transaction transaction(database);
    const int version = StoredVersion(transaction);
    if (version >= CURRENT_VERSION)
        return;
    if (version == VERSION_WITHOUT_TOKEN_TIMES)
        GiveTokensTimes(transaction);
    TrimNames(transaction);
    transaction.Run("PRAGMA user_version = 2");
    transaction.Commit();
}

} // namespace zintari::server
