#pragma once

#include "server/Clock.h"
#include "server/storage/Database.h"

#include <QString>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace zintari::server {

/// Mails new passwords on a thread of its own, one after another. The request that asks for one is
/// answered at once, the same way and as soon whether or not its address has an account, since the
/// looking up, hashing and mailing all happen here. A failure goes to the log.
class PasswordMailer
{
public:
    PasswordMailer(Database& database, QString program, Clock clock);

    /// Sends what was asked for before it ends.
    ~PasswordMailer();
    Q_DISABLE_COPY_MOVE(PasswordMailer)

    /// Asks for a new password for whoever has that address, if anybody. False when too many wait.
    bool Ask(const QString& emailKey);

    /// Returns once everything asked for so far has been sent or has failed.
    void Finish();

private:
    void Run();
    void Send(const QString& emailKey);

    Database& _database;
    const QString _program;
    const Clock _clock;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<QString> _asked;
    bool _sending = false;
    bool _ending = false;
    std::thread _thread;
};

} // namespace zintari::server
