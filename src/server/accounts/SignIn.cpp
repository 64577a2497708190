#include "server/accounts/SignIn.h"

#include "server/Refusal.h"
#include "server/accounts/Fields.h"
#include "server/accounts/Secrets.h"
#include "server/accounts/Tokens.h"
#include "server/accounts/UserTable.h"

namespace zintari::server {

namespace {

using namespace std::chrono_literals;

/// Enough for a player who has forgotten which password it was. Guessing from many addresses gets one
/// guess per address an hour; one address guessing at many accounts is stopped before it costs much.
constexpr Throttle::Limits FAILED_LOGIN_LIMITS{
    .perClient = {5, 5min}, .perAccount = {20, 1h}, .perAddress = {30, 5min}};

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
    // One that ends more than its life from now was mailed while the clock ran ahead.
    Rows row = transaction.Query("SELECT id, email, users.password_hash, mailed.password_hash FROM users "
                                 "LEFT JOIN mailed_passwords AS mailed ON user_id = id AND expires_at > ?1 "
                                 "AND expires_at <= ?2 WHERE email_key = ?3",
                                 now, now + PasswordMailer::PASSWORD_LIFE, emailKey);
    return row.Next() ? Credentials{row.Int(0), row.Text(1), row.Text(2), row.Text(3)} : Credentials{};
}

Credentials FindCredentials(Database& database, const QString& emailKey, Time now)
{
    Transaction transaction(database);
    return FindCredentials(transaction, emailKey, now);
}

std::optional<QString> MatchingHash(const Credentials& credentials, const QString& password,
                                    int recentAttempts)
{
    for (const QString& hash : {credentials.passwordHash, credentials.mailedPasswordHash}) {
        if (Secrets::VerifyPassword(hash, password, recentAttempts))
            return hash;
    }
    return std::nullopt;
}

} // namespace

SignIn::SignIn(Database& database, const QString& mailProgram, const Clock& clock)
    : _database(database), _clock(clock), _failedLogins(FAILED_LOGIN_LIMITS, clock)
{
    if (!mailProgram.isEmpty())
        _mailer.emplace(database, mailProgram, clock);
}

LoginResult SignIn::Login(const LoginRequest& request, const QString& client)
{
    const User user = request.user.value_or(User{});
    return user.token && !user.password ? LoginWithToken(user) : LoginWithPassword(user, client);
}

LoginResult SignIn::LoginWithToken(const User& user)
{
    Transaction transaction(_database);
    if (!HasValidToken(transaction, user))
        throw Refusals::SIGN_IN_EXPIRED;
    LoginResult result{.user = LoadUser(transaction, user.id), .token = user.token};
    transaction.Commit();
    return result;
}

LoginResult SignIn::LoginWithPassword(const User& user, const QString& client)
{
    const QString emailKey = MatchKey(ValidEmail(user.email));
    const QString password = ValidPassword(user.password, false);

    // Counted before the hashing, so that guesses sent at the same time cannot all get past the limit.
    const int recentAttempts = _failedLogins.Begin(emailKey, client);
    std::optional<QString> hash;
    try {
        hash = MatchingHash(FindCredentials(_database, emailKey, _clock()), password, recentAttempts);
    } catch (const Refusal&) {
        // No hash was done: the password has not been tried.
        _failedLogins.Withdraw(emailKey, client);
        throw;
    }
    if (!hash)
        throw Refusals::WRONG_CREDENTIALS;

    LoginResult result;
    try {
        // Hashing took a while, and the password may have been changed meanwhile.
        Transaction transaction(_database);
        const Credentials current = FindCredentials(transaction, emailKey, _clock());
        if (hash == current.mailedPasswordHash)
            ReplacePassword(transaction, current.userId, *hash);
        else if (hash != current.passwordHash)
            throw Refusals::WRONG_CREDENTIALS;

        result = {.user = LoadUser(transaction, current.userId),
                  .token = IssueToken(transaction, current.userId)};
        transaction.Commit();
    } catch (const DiskFull&) {
        // The password was right, and the player is asked to try again later: that is no guess.
        _failedLogins.Withdraw(emailKey, client);
        throw;
    }
    _failedLogins.Succeeded(emailKey, client);
    return result;
}

ForgotPasswordResult SignIn::ForgotPassword(const ForgotPasswordRequest& request, const QString& client)
{
    const QString emailKey =
        MatchKey(ValidEmail(request.user && request.user->email ? request.user->email : request.email));
    if (!_mailer)
        throw Refusals::NO_MAIL_PROGRAM;
    if (!_mailer->Ask(emailKey, client))
        throw Refusals::TOO_MANY_ATTEMPTS;
    return {};
}

void SignIn::FinishMail()
{
    if (_mailer)
        _mailer->Finish();
}

} // namespace zintari::server
