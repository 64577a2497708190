#include "server/accounts/PasswordMailer.h"

#include "server/Refusal.h"
#include "server/accounts/Mail.h"
#include "server/accounts/Secrets.h"

namespace zintari::server {

namespace {

using namespace std::chrono_literals;

/// Between the tries to store a password that was mailed: each is a small write that the full disk refuses.
constexpr auto STORE_PAUSE = 1s;

/// Enough for a player who did not find the first mails, and little for a stranger to fill a
/// mailbox with, or to make the mail system's name bad with.
constexpr int MAX_PER_ACCOUNT = 10;
constexpr auto ACCOUNT_WINDOW = 24h;
constexpr int MAX_PER_CLIENT = 3;
constexpr auto CLIENT_WINDOW = 1h;

/// A crowd of strangers' requests must not take the memory, nor one address the places of others.
constexpr size_t MAX_WAITING = 100;
constexpr int MAX_WAITING_PER_CLIENT = 2;

} // namespace

PasswordMailer::PasswordMailer(Database& database, QString program, Clock clock)
    : _database(database), _program(std::move(program)), _clock(std::move(clock)), _byAccount(ACCOUNT_WINDOW),
      _byClient(CLIENT_WINDOW)
{
    {
        Transaction transaction(_database);
        for (Rows rows = transaction.Query("SELECT id, email_key FROM mail_queue ORDER BY id"); rows.Next();)
            _asked.push_back({rows.Int(0), rows.Text(1), {}});
    }
    _thread = std::thread(&PasswordMailer::Run, this);
}

PasswordMailer::~PasswordMailer()
{
    {
        const std::scoped_lock lock(_mutex);
        _ending = true;
    }
    _changed.notify_all();
    _thread.join();
}

bool PasswordMailer::Ask(const QString& emailKey, const QString& client)
{
    {
        const std::scoped_lock lock(_mutex);
        const Time now = _clock();
        if (_byClient.CountSince(client, now - CLIENT_WINDOW, now) >= MAX_PER_CLIENT ||
            _byAccount.CountSince(emailKey, now - ACCOUNT_WINDOW, now) >= MAX_PER_ACCOUNT ||
            _asked.size() >= MAX_WAITING || _waitingByClient.value(client) >= MAX_WAITING_PER_CLIENT)
            return false;
        Transaction transaction(_database);
        transaction.Run("INSERT INTO mail_queue (email_key, asked_at) VALUES (?, ?)", emailKey, now);
        const qint64 id = transaction.lastInsertedId();
        transaction.Commit();
        _byClient.Add(client, now);
        _byAccount.Add(emailKey, now);
        ++_waitingByClient[client];
        _asked.push_back({id, emailKey, client});
    }
    _changed.notify_all();
    return true;
}

void PasswordMailer::Finish()
{
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _asked.empty() && !_sending; });
}

void PasswordMailer::Run()
{
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return _ending || !_asked.empty(); });
        if (_ending)
            return;
        const Asked asked = _asked.front();
        _asked.pop_front();
        if (!asked.client.isEmpty() && --_waitingByClient[asked.client] == 0)
            _waitingByClient.remove(asked.client);
        _sending = true;
        lock.unlock();
        std::optional<Mailed> unstored;
        try {
            unstored = Send(asked);
        } catch (const std::exception& failure) {
            qWarning("A new password could not be sent: %s", failure.what());
        } catch (const Refusal& refusal) {
            qWarning("A new password could not be sent: %s", refusal.message);
        }
        lock.lock();
        _sending = false;
        _changed.notify_all();
        // The mails after it wait: on a full disk none of them could be stored either.
        if (unstored)
            StoreOnceThereIsRoom(lock, *unstored);
    }
}

std::optional<PasswordMailer::Mailed> PasswordMailer::Send(const Asked& asked)
{
    int userId = 0;
    QString address;
    {
        Transaction transaction(_database);
        Rows row = transaction.Query("SELECT id, email FROM users WHERE email_key = ?", asked.emailKey);
        if (row.Next()) {
            userId = row.Int(0);
            address = row.Text(1);
        }
    }

    MailOutcome outcome = MailOutcome::Failed;
    QString passwordHash;
    if (userId != 0) {
        const QString password = Secrets::NewPassword();
        passwordHash = Secrets::HashPassword(password);
        outcome = MailPassword(_program, address, password, _ending);
    }
    // A mail cut off by the stop is sent again after the next start.
    if (outcome == MailOutcome::Stopped)
        return std::nullopt;
    if (outcome == MailOutcome::Failed) {
        Transaction transaction(_database);
        transaction.Run("DELETE FROM mail_queue WHERE id = ?", asked.id);
        transaction.Commit();
        return std::nullopt;
    }
    // Stored last, so that a mail that fails leaves the password of an earlier one valid.
    const Mailed mailed{asked.id, userId, asked.emailKey, passwordHash, _clock() + PASSWORD_LIFE};
    try {
        Store(mailed);
    } catch (const std::exception& failure) {
        qWarning("A new password was mailed, but could not be stored yet; it signs in once it is: %s",
                 failure.what());
        return mailed;
    }
    return std::nullopt;
}

void PasswordMailer::Store(const Mailed& mailed)
{
    Transaction transaction(_database);
    transaction.Run("REPLACE INTO mailed_passwords (user_id, password_hash, expires_at) "
                    "SELECT id, ?, ? FROM users WHERE id = ? AND email_key = ?",
                    mailed.passwordHash, mailed.expiresAt, mailed.userId, mailed.emailKey);
    transaction.Run("DELETE FROM mail_queue WHERE id = ?", mailed.queueId);
    transaction.Commit();
}

void PasswordMailer::StoreOnceThereIsRoom(std::unique_lock<std::mutex>& lock, const Mailed& mailed)
{
    // Should the server stop first, the row in the queue has a new password mailed after the next start.
    while (!_changed.wait_for(lock, STORE_PAUSE, [this] { return _ending.load(); })) {
        lock.unlock();
        bool stored = false;
        try {
            Store(mailed);
            stored = true;
        } catch (const std::exception&) {
            // Said once already.
        }
        lock.lock();
        if (stored)
            return;
    }
}

} // namespace zintari::server
