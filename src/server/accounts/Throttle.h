#pragma once

#include "server/accounts/AttemptTimes.h"

#include <mutex>

namespace zintari::server {

/// Counts attempts at accounts by the clients' addresses, and refuses one before any work is done for
/// it: each address gets so many at one account and so many in all, and once an account has had many,
/// an address that has already tried it lately gets none. A stranger's attempts thus never use up the
/// owner's, while guessing from many addresses is slowed. An address that has succeeded at the account
/// lately is the owner's: the account's count neither holds it back nor counts its attempts. Accounts
/// are keys, known or not, so that a refusal tells nothing of which ones exist. Thread-safe.
class Throttle
{
public:
    struct Limit
    {
        int count; ///< 0 for no limit
        std::chrono::seconds window;
    };

    struct Limits
    {
        Limit perClient;  ///< one address at one account
        Limit perAccount; ///< at one account from anywhere
        Limit perAddress; ///< from one address at any account
    };

    Throttle(const Limits& limits, Clock clock);

    /// Refuses the attempt or counts it. Returns how many attempts the address made lately before this
    /// one, in all.
    int Begin(const QString& account, const QString& client);

    /// Takes back the client's latest attempt at the account.
    void Withdraw(const QString& account, const QString& client);

    /// Takes back the client's latest attempt at the account, which has succeeded, and remembers the
    /// client as the owner's.
    void Succeeded(const QString& account, const QString& client);

private:
    using Window = AttemptTimes;

    const Limits _limits;
    const Clock _clock;
    std::mutex _mutex;
    Window _byClient;
    Window _byAccount;
    Window _byAddress;
    QHash<QString, Time> _succeeded; ///< by ClientKey
    Time _nextSucceededSweep{};
};

} // namespace zintari::server
