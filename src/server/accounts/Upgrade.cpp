/*
 * Takes the users and tokens tables to version 3, reading the version reached so far from SQLite's
 * user_version. A database at 1 goes through every step, one at 2 only through the skeletons and
 * their index. The steps and the new number share one transaction and are committed together.
 * Trimming has to come before the skeletons, which are made from the names as they then stand in
 * the table.
 */
#include "server/accounts/Upgrade.h"

#include "server/accounts/Fields.h"
#include "server/accounts/Names.h"
#include "server/accounts/Tokens.h"

#include <QList>

namespace zintari::server {

namespace {

/// 1 had tokens without times and names as they were typed.
constexpr int VERSION_WITHOUT_TOKEN_TIMES = 1;
constexpr int VERSION_WITH_TRIMMED_NAMES = 2;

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
    // Gathered before anything is changed, as SQLite does not define whether a SELECT still
    // running sees rows updated meanwhile.
    QList<Names> untrimmed;
    for (Rows rows = transaction.Query("SELECT id, username, email FROM users"); rows.Next();) {
        Names names{rows.Int(0), rows.Text(1), rows.Text(2)};
        if (names.username != names.username.trimmed() || names.email != names.email.trimmed())
            untrimmed.append(names);
    }
    // The name and the address are checked and written apart, so a clash in one does not hold back
    // the other. Each check sees the updates before it: of two accounts that come to the same free
    // key, the first in the list gets it and the second stays as it was.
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

/// 2 compared names only by case and composition. Where the new key of a name is another's already, the
/// name keeps its old one: both players keep their names, and a third cannot take either.
void GiveNamesSkeletons(Transaction& transaction)
{
    // SQLite has no ADD COLUMN IF NOT EXISTS, and adding a column that is there already would
    // fail.
    if (!transaction.Exists("SELECT 1 FROM pragma_table_info('users') WHERE name = 'username_skeleton'"))
        transaction.Run("ALTER TABLE users ADD COLUMN username_skeleton TEXT NOT NULL DEFAULT ''");
    QList<std::pair<int, QString>> names;
    for (Rows rows = transaction.Query("SELECT id, username FROM users ORDER BY id"); rows.Next();)
        names.append({rows.Int(0), rows.Text(1)});
    // The skeleton is written for every name, even when its key is not, so two accounts may share
    // a skeleton. Keys are handed out in the order of ids, so the older id wins a key that two
    // names come to.
    for (const auto& [id, name] : names) {
        transaction.Run("UPDATE users SET username_skeleton = ? WHERE id = ?", Names::Skeleton(name), id);
        transaction.Run("UPDATE users SET username_key = ?1 WHERE id = ?2 AND NOT EXISTS "
                        "(SELECT 1 FROM users WHERE username_key = ?1 AND id != ?2)",
                        Names::Key(name), id);
    }
}

} // namespace

void UpgradeAccounts(Database& database)
{
    constexpr int CURRENT_VERSION = 3;
    Transaction transaction(database);
    const int version = StoredVersion(transaction);
    if (version >= CURRENT_VERSION)
        return;
    if (version == VERSION_WITHOUT_TOKEN_TIMES)
        GiveTokensTimes(transaction);
    if (version < VERSION_WITH_TRIMMED_NAMES)
        TrimNames(transaction);
    GiveNamesSkeletons(transaction);
    transaction.Run("CREATE INDEX IF NOT EXISTS users_by_skeleton ON users (username_skeleton)");
    transaction.Run("PRAGMA user_version = 3");
    transaction.Commit();
}

} // namespace zintari::server
