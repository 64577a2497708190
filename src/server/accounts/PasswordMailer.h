#pragma once

#include "server/Clock.h"
#include "server/accounts/AttemptTimes.h"
#include "server/storage/Database.h"

#include <QHash>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

namespace zintari::server {

/// Mails new passwords on a thread of its own, one after another. The request that asks for one is
/// answered at once, the same way and as soon whether or not its address has an account, since the
/// looking up, hashing and mailing all happen here. A failure goes to the log.
///
/// What is asked for waits in the database until it has been sent, so that a stop leaves it for the
/// next start. Each account gets a few mails a day, from whichever addresses they were asked, and each
/// client's address may ask a few an hour, for whichever accounts, and hold only a small share of the
/// places in the queue.
class PasswordMailer
{
public:
    /// Takes up what an earlier run left unsent.
    PasswordMailer(Database& database, QString program, Clock clock);

    /// Ends soon: the mail being sent gets a moment to finish, and the rest wait for the next start.
    ~PasswordMailer();
    Q_DISABLE_COPY_MOVE(PasswordMailer)

    /// How long a mailed password signs in, as the mail says.
    static constexpr auto PASSWORD_LIFE = std::chrono::hours(1);

    /// Asks for a new password for whoever has that address, if anybody. False when too many have been
    /// asked or wait. Throws what the database throws.
    bool Ask(const QString& emailKey, const QString& client);

    /// Returns once everything asked for so far has been sent or has failed. A password that was mailed
    /// may still wait to be stored.
    void Finish();

private:
    struct Asked
    {
        qint64 id; ///< in the table mail_queue
        QString emailKey;
        QString client; ///< empty for one taken up at start
    };

    /// A password that went out, to be stored in place of any earlier one.
    struct Mailed
    {
        qint64 queueId;
        int userId;
        QString emailKey;
        QString passwordHash;
        Time expiresAt;
    };

    void Run();
    /// What was mailed but could not be stored, if anything.
    std::optional<Mailed> Send(const Asked& asked);
    void Store(const Mailed& mailed);
    /// Tries again after each pause, with `lock` free meanwhile, until it is stored or the server stops.
    void StoreOnceThereIsRoom(std::unique_lock<std::mutex>& lock, const Mailed& mailed);

    Database& _database;
    const QString _program;
    const Clock _clock;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Asked> _asked;
    QHash<QString, int> _waitingByClient;
    /// The times of the recent requests, by account and by client.
    AttemptTimes _byAccount;
    AttemptTimes _byClient;
    bool _sending = false;
    std::atomic<bool> _ending = false;
    std::thread _thread;
};

} // namespace zintari::server
