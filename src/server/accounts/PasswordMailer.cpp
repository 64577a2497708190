#include "server/accounts/PasswordMailer.h"

#include "server/Refusal.h"
#include "server/accounts/Mail.h"
#include "server/accounts/Secrets.h"

namespace zintari::server {

namespace {

using namespace std::chrono_literals;

constexpr auto MAILED_PASSWORD_LIFE = 1h;

/// The throttles keep this far off; a crowd of strangers' requests must not take the memory.
constexpr size_t MAX_WAITING = 100;

} // namespace

PasswordMailer::PasswordMailer(Database& database, QString program, Clock clock)
    : _database(database), _program(std::move(program)), _clock(std::move(clock)),
      _thread(&PasswordMailer::Run, this)
{}

PasswordMailer::~PasswordMailer()
{
    {
        const std::scoped_lock lock(_mutex);
        _ending = true;
    }
    _changed.notify_all();
    _thread.join();
}

bool PasswordMailer::Ask(const QString& emailKey)
{
    {
        const std::scoped_lock lock(_mutex);
        if (_asked.size() >= MAX_WAITING)
            return false;
        _asked.push_back(emailKey);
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
        if (_asked.empty())
            return;
        const QString emailKey = _asked.front();
        _asked.pop_front();
        _sending = true;
        lock.unlock();
        try {
            Send(emailKey);
        } catch (const std::exception& failure) {
            qWarning("A new password could not be sent: %s", failure.what());
        } catch (const Refusal& refusal) {
            qWarning("A new password could not be sent: %s", refusal.message);
        }
        lock.lock();
        _sending = false;
        _changed.notify_all();
    }
}

void PasswordMailer::Send(const QString& emailKey)
{
    int userId = 0;
    QString address;
    {
        Transaction transaction(_database);
        Rows row = transaction.Query("SELECT id, email FROM users WHERE email_key = ?", emailKey);
        if (!row.Next())
            return;
        userId = row.Int(0);
        address = row.Text(1);
    }

    const QString password = Secrets::NewPassword();
    const QString passwordHash = Secrets::HashPassword(password);
    // Stored last, so that a mail that fails leaves the password of an earlier one valid.
    if (!MailPassword(_program, address, password))
        return;
    Transaction transaction(_database);
    transaction.Run("REPLACE INTO mailed_passwords (user_id, password_hash, expires_at) "
                    "SELECT id, ?, ? FROM users WHERE id = ? AND email_key = ?",
                    passwordHash, _clock() + MAILED_PASSWORD_LIFE, userId, emailKey);
    transaction.Commit();
}

} // namespace zintari::server
