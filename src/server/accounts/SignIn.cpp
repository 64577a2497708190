#include "server/accounts/SignIn.h"

#include "server/Refusal.h"
#include "server/accounts/Fields.h"
#include "server/accounts/Mail.h"
#include "server/accounts/Secrets.h"
#include "server/accounts/Tokens.h"
#include "server/accounts/UserTable.h"

namespace zintari::server {

namespace {

using namespace std::chrono_literals;

constexpr int MAX_FAILED_LOGINS = 5;
constexpr auto FAILED_LOGIN_WINDOW = 5min;
constexpr int MAX_RESETS = 3;
constexpr auto RESET_WINDOW = 1h;
constexpr auto MAILED_PASSWORD_LIFE = 1h;

/// What opens an account. All empty for an unknown address.
struct Credentials
{
    int userId = 0;
    QString email;
    QString passwordHash;
    QString mailedPasswordHash;
};

Credentials FindCredentials(Transaction& transaction, const QString& emailKey, Time now)
{
    Rows row = transaction.Query("SELECT id, email, users.password_hash, mailed.password_hash FROM users "
                                 "LEFT JOIN mailed_passwords AS mailed ON user_id = id AND expires_at > ? "
                                 "WHERE email_key = ?",
                                 now, emailKey);
    return row.Next() ? Credentials{row.Int(0), row.Text(1), row.Text(2), row.Text(3)} : Credentials{};
}

Credentials FindCredentials(Database& database, const QString& emailKey, Time now)
{
    Transaction transaction(database);
    return FindCredentials(transaction, emailKey, now);
}

std::optional<QString> MatchingHash(const Credentials& credentials, const QString& password)
{
    for (const QString& hash : {credentials.passwordHash, credentials.mailedPasswordHash}) {
        if (Secrets::VerifyPassword(hash, password))
            return hash;
    }
    return std::nullopt;
}

} // namespace

SignIn::SignIn(Database& database, QString mailProgram, const Clock& clock)
    : _database(database), _mailProgram(std::move(mailProgram)), _clock(clock),
      _failedLogins(MAX_FAILED_LOGINS, FAILED_LOGIN_WINDOW, clock), _resets(MAX_RESETS, RESET_WINDOW, clock)
{}

LoginResult SignIn::Login(const LoginRequest& request)
{
    const User user = request.user.value_or(User{});
    return user.token && !user.password ? LoginWithToken(user) : LoginWithPassword(user);
}

LoginResult SignIn::LoginWithToken(const User& user)
{
    Transaction transaction(_database);
    if (!HasValidToken(transaction, user))
        throw Refusals::SIGN_IN_EXPIRED;
    return {.user = LoadUser(transaction, user.id), .token = user.token};
}

LoginResult SignIn::LoginWithPassword(const User& user)
{
    const QString emailKey = MatchKey(ValidEmail(user.email));
    const QString password = ValidPassword(user.password, false);

    _failedLogins.Check(emailKey);
    const auto hash = MatchingHash(FindCredentials(_database, emailKey, _clock()), password);
    if (!hash) {
        _failedLogins.Count(emailKey);
        throw Refusals::WRONG_CREDENTIALS;
    }

    // Hashing took a while: guesses sent at the same time may have used up the attempts, and the
    // password may have been changed.
    _failedLogins.Check(emailKey);
    Transaction transaction(_database);
    const Credentials current = FindCredentials(transaction, emailKey, _clock());
    if (hash == current.mailedPasswordHash)
        ReplacePassword(transaction, current.userId, *hash);
    else if (hash != current.passwordHash)
        throw Refusals::WRONG_CREDENTIALS;

    LoginResult result{.user = LoadUser(transaction, current.userId),
                       .token = IssueToken(transaction, current.userId)};
    transaction.Commit();
    return result;
}

ForgotPasswordResult SignIn::ForgotPassword(const ForgotPasswordRequest& request)
{
    const QString emailKey =
        MatchKey(ValidEmail(request.user && request.user->email ? request.user->email : request.email));
    if (_mailProgram.isEmpty())
        throw Refusals::NO_MAIL_PROGRAM;
    _resets.Count(emailKey);

    // Hashed for an unknown address too, which would otherwise be answered much sooner.
    const QString password = Secrets::NewPassword();
    const QString passwordHash = Secrets::HashPassword(password);
    const Credentials account = FindCredentials(_database, emailKey, _clock());
    if (account.userId == 0)
        return {};

    // Stored last, so that a mail that fails leaves the password of an earlier one valid.
    if (!MailPassword(_mailProgram, account.email, password))
        throw Refusals::MAIL_FAILED;
    Transaction transaction(_database);
    transaction.Run("REPLACE INTO mailed_passwords (user_id, password_hash, expires_at) "
                    "SELECT id, ?, ? FROM users WHERE id = ? AND email_key = ?",
                    passwordHash, _clock() + MAILED_PASSWORD_LIFE, account.userId, emailKey);
    transaction.Commit();
    return {};
}

} // namespace zintari::server
