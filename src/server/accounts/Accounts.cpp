#include "server/accounts/Accounts.h"

#include "server/Refusal.h"
#include "server/accounts/Fields.h"
#include "server/accounts/Secrets.h"
#include "server/accounts/Tokens.h"
#include "server/accounts/UserTable.h"
#include "server/statistics/ScoreTable.h"

namespace zintari::server {

namespace {

void RequireUnique(Transaction& transaction, const User& user)
{
    if (transaction.Exists("SELECT 1 FROM users WHERE email_key = ? AND id != ?", MatchKey(*user.email),
                           user.id))
        throw Refusals::EMAIL_TAKEN;
    if (transaction.Exists("SELECT 1 FROM users WHERE username_key = ? AND id != ?", MatchKey(*user.username),
                           user.id))
        throw Refusals::USERNAME_TAKEN;
}

User WithChanges(User user, const User& changes, Time now)
{
    if (changes.username)
        user.username = ValidUsername(changes.username);
    if (changes.email)
        user.email = ValidNewEmail(changes.email);
    if (changes.yob)
        user.yob = ValidYearOfBirth(*changes.yob, now);
    if (changes.sex)
        user.sex = ValidSex(*changes.sex);
    return user;
}

void SaveProfile(Transaction& transaction, const User& user)
{
    const auto sex = user.sex ? std::optional<QString>(*user.sex) : std::nullopt;
    transaction.Run(
        "UPDATE users SET username = ?, username_key = ?, email = ?, email_key = ?, yob = ?, sex = ? "
        "WHERE id = ?",
        user.username, MatchKey(*user.username), user.email, MatchKey(*user.email), user.yob, sex, user.id);
}

} // namespace

RegisterResult Accounts::Register(const RegisterRequest& request)
{
    const User form = request.user.value_or(User{});
    User user = WithChanges({.username = ValidUsername(form.username), .email = ValidNewEmail(form.email)},
                            form, _clock());
    const QString passwordHash = Secrets::HashPassword(ValidPassword(form.password, true));

    Transaction transaction(_database);
    RequireUnique(transaction, user);
    transaction.Run(
        "INSERT INTO users (username, username_key, email, email_key, password_hash) VALUES (?, ?, ?, ?, ?)",
        user.username, MatchKey(*user.username), user.email, MatchKey(*user.email), passwordHash);
    user.id = transaction.lastInsertedId();
    SaveProfile(transaction, user);
    const QString token = IssueToken(transaction, user.id);
    transaction.Commit();
    return {.user = user, .token = token};
}

UpdateUserResult Accounts::Update(const UpdateUserRequest& request)
{
    const User changes = request.updatedUser.value_or(User{});
    std::optional<QString> passwordHash;
    if (changes.password && !changes.password->isEmpty()) {
        {
            // A stranger must not get to spend the server's time on a hash.
            Transaction transaction(_database);
            Authenticate(transaction, request);
        }
        passwordHash = Secrets::HashPassword(ValidPassword(changes.password, true));
    }

    Transaction transaction(_database);
    const User before = LoadUser(transaction, Authenticate(transaction, request));
    if (!request.updatedUser)
        throw Refusals::MALFORMED;
    const User after = WithChanges(before, changes, _clock());
    RequireUnique(transaction, after);
    SaveProfile(transaction, after);
    // Whoever reads the old address has no say over the account any more.
    if (after.email != before.email)
        transaction.Run("DELETE FROM mailed_passwords WHERE user_id = ?", after.id);

    UpdateUserResult result{.user = after};
    if (passwordHash) {
        ReplacePassword(transaction, after.id, *passwordHash);
        result.updatedToken = IssueToken(transaction, after.id);
    }

    const QList<Score> bestScores = BestScores(transaction, after.id);
    transaction.Commit();
    for (const Score& best : bestScores) {
        _ranking.Remove(best.gametype, before.yob, best.score);
        _ranking.Add(best.gametype, after.yob, best.score);
    }
    return result;
}

} // namespace zintari::server
