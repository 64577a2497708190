#include "server/accounts/Accounts.h"

#include "server/Refusal.h"
#include "server/accounts/Fields.h"
#include "server/accounts/Names.h"
#include "server/accounts/Secrets.h"
#include "server/accounts/Tokens.h"
#include "server/accounts/UserTable.h"
#include "server/statistics/ScoreTable.h"

namespace zintari::server {

namespace {

/// A household or a classroom registers a few at a time. One address or network that makes more is
/// filling the server, or keeping its hashing busy.
constexpr RegistrationLimit::Share REGISTRATIONS_PER_ADDRESS{.perHour = 5, .perDay = 30};
constexpr RegistrationLimit::Share REGISTRATIONS_PER_NETWORK{.perHour = 20, .perDay = 100};

/// A player changes his password now and then. Each change costs a hash, as a sign-in does, so one who
/// changes it over and over would keep the others from signing in.
constexpr Throttle::Limits PASSWORD_CHANGE_LIMITS{.perClient = {10, std::chrono::hours(1)},
                                                  .perAccount = {0, {}},
                                                  .perAddress = {20, std::chrono::hours(1)}};

/// Only what changes is checked: names that an earlier version let in beside each other stay.
void RequireUnique(Transaction& transaction, const User& before, const User& after)
{
    if (after.email != before.email &&
        transaction.Exists("SELECT 1 FROM users WHERE email_key = ? AND id != ?", MatchKey(*after.email),
                           after.id))
        throw Refusals::EMAIL_TAKEN;
    if (after.username != before.username &&
        (transaction.Exists(
             "SELECT 1 FROM users WHERE (username_key = ? OR username_skeleton = ?) AND id != ?",
             Names::Key(*after.username), Names::Skeleton(*after.username), after.id) ||
         transaction.Exists("SELECT 1 FROM users WHERE email_key = ?", MatchKey(*after.username))))
        throw Refusals::USERNAME_TAKEN;
}

/// The profile screen sends the name and address it shows along with every change. One that differs
/// from the stored one only in blanks at its ends is no change: an earlier version stored some that
/// today's rules refuse, or whose trimmed form now belongs to another player.
bool Changes(const std::optional<QString>& stored, const std::optional<QString>& sent)
{
    return sent && !(stored && stored->trimmed() == sent->trimmed());
}

User WithChanges(User user, const User& changes, Time now)
{
    if (Changes(user.username, changes.username))
        user.username = ValidUsername(changes.username);
    if (Changes(user.email, changes.email))
        user.email = ValidNewEmail(changes.email);
    if (changes.yob)
        user.yob = ValidYearOfBirth(*changes.yob, now);
    if (changes.sex)
        user.sex = ValidSex(*changes.sex);
    return user;
}

/// A name or address that an earlier version stored untrimmed, sent back as it stands, is stored trimmed
/// once its trimmed form is valid and nobody else's; till then it stays as it is.
User TrimmedWherePossible(Transaction& transaction, const User& user, const User& changes)
{
    User result = user;
    const auto attempt = [&](auto field, auto valid) {
        const std::optional<QString>& kept = user.*field;
        if (!(changes.*field) || !kept || *kept == kept->trimmed())
            return;
        try {
            User trimmed = result;
            trimmed.*field = valid(kept);
            RequireUnique(transaction, result, trimmed);
            result = trimmed;
        } catch (const Refusal&) {
        }
    };
    attempt(&User::username, ValidUsername);
    attempt(&User::email, ValidNewEmail);
    return result;
}

void SaveProfile(Transaction& transaction, const User& before, const User& after)
{
    if (after.username != before.username)
        transaction.Run("UPDATE users SET username = ?, username_key = ?, username_skeleton = ? WHERE id = ?",
                        after.username, Names::Key(*after.username), Names::Skeleton(*after.username),
                        after.id);
    if (after.email != before.email)
        transaction.Run("UPDATE users SET email = ?, email_key = ? WHERE id = ?", after.email,
                        MatchKey(*after.email), after.id);
    const auto sex = after.sex ? std::optional<QString>(*after.sex) : std::nullopt;
    transaction.Run("UPDATE users SET yob = ?, sex = ? WHERE id = ?", after.yob, sex, after.id);
}

} // namespace

Accounts::Accounts(Database& database, AgeRanking& ranking, const Clock& clock)
    : _database(database), _ranking(ranking), _clock(clock),
      _registrations(REGISTRATIONS_PER_ADDRESS, REGISTRATIONS_PER_NETWORK, clock),
      _passwordChanges(PASSWORD_CHANGE_LIMITS, clock)
{}

RegisterResult Accounts::Register(const RegisterRequest& request, const QString& client)
{
    const User form = request.user.value_or(User{});
    User user = WithChanges({.username = ValidUsername(form.username), .email = ValidNewEmail(form.email)},
                            form, _clock());
    const QString password = ValidPassword(form.password, true);
    {
        // A name or address already taken costs no hash, and makes no account to count.
        Transaction transaction(_database);
        RequireUnique(transaction, {}, user);
    }

    // Counted before the hashing, so that registrations sent at the same time cannot all get past the
    // limit; one that got no hash made no account.
    const int earlier = _registrations.Begin(client);
    QString passwordHash;
    try {
        passwordHash = Secrets::HashPassword(password, earlier, Secrets::HashFor::NewAccount);
    } catch (const Refusal&) {
        _registrations.Withdraw(client);
        throw;
    }

    QString token;
    try {
        Transaction transaction(_database);
        RequireUnique(transaction, {}, user);
        transaction.Run("INSERT INTO users (username, username_key, username_skeleton, email, email_key, "
                        "password_hash) VALUES (?, ?, ?, ?, ?, ?)",
                        user.username, Names::Key(*user.username), Names::Skeleton(*user.username),
                        user.email, MatchKey(*user.email), passwordHash);
        user.id = transaction.lastInsertedId();
        SaveProfile(transaction, user, user);
        token = IssueToken(transaction, user.id);
        transaction.Commit();
    } catch (const DiskFull&) {
        // Asked to try again later, the player made no account to count. One that lost its name or
        // address to another while it was hashed still counts: it cost a hash, and a client that renamed
        // an account of its own to each name it sent could otherwise hash without end.
        _registrations.Withdraw(client);
        throw;
    }
    return {.user = user, .token = token};
}

UpdateUserResult Accounts::Update(const UpdateUserRequest& request, const QString& client)
{
    const User changes = request.updatedUser.value_or(User{});
    // The account as it is, and as the change would leave it, taken from the others.
    const auto checkedChange = [&](Transaction& transaction) {
        const User before = LoadUser(transaction, Authenticate(transaction, request));
        if (!request.updatedUser)
            throw Refusals::MALFORMED;
        User after = TrimmedWherePossible(transaction, WithChanges(before, changes, _clock()), changes);
        RequireUnique(transaction, before, after);
        return std::pair{before, after};
    };

    std::optional<QString> passwordHash;
    if (changes.password && !changes.password->isEmpty()) {
        QString account;
        {
            // A stranger must not get to spend the server's time on a hash, nor a change that would be
            // refused after it: that changes no password, and so must not count as a change of it.
            Transaction transaction(_database);
            account = QString::number(checkedChange(transaction).first.id);
        }
        const QString password = ValidPassword(changes.password, true);
        // Counted before the hashing, so that changes sent at the same time cannot all get past the
        // limit; those that came lately wait behind the sign-ins of players who made none.
        const int earlier = _passwordChanges.Begin(account, client);
        try {
            passwordHash = Secrets::HashPassword(password, earlier);
        } catch (const Refusal&) {
            _passwordChanges.Withdraw(account, client);
            throw;
        }
    }

    Transaction transaction(_database);
    const auto [before, after] = checkedChange(transaction);
    SaveProfile(transaction, before, after);
    // Whoever reads the old address has no say over the account any more.
    if (after.email != before.email)
        transaction.Run("DELETE FROM mailed_passwords WHERE user_id = ?", after.id);

    UpdateUserResult result{.user = after};
    // The device that made the change stays signed in with the token it has, so that a reply lost on
    // the way does not sign it out: the other devices have to sign in again.
    if (passwordHash)
        ReplacePassword(transaction, after.id, *passwordHash, Secrets::HashToken(*request.user->token));

    const QList<Score> bestScores = BestScores(transaction, after.id);
    transaction.Commit();
    for (const Score& best : bestScores) {
        _ranking.Remove(best.gametype, before.yob, best.score);
        _ranking.Add(best.gametype, after.yob, best.score);
    }
    return result;
}

} // namespace zintari::server
