/*
 * Counts each attempt under the address at the account, under the account and under the address,
 * and keeps the time of each address's last success at an account. Begin checks every limit before
 * it adds anything, so a refused attempt is not counted. An attempt let through stays counted
 * unless the caller takes it back with Withdraw or Succeeded. The owner's attempts are left out of
 * the account's count, so Begin and Withdraw both ask StillOwners before they touch it.
 */
#include "server/accounts/Throttle.h"

#include "server/Refusal.h"

#include <algorithm>

namespace zintari::server {

namespace {

/// How long an address that has succeeded at an account is taken for the owner's.
constexpr auto OWNERS_TIME = std::chrono::days(90);

/// Whether an address that succeeded at an account at `succeeded` is still taken for the owner's.
bool StillOwners(Time succeeded, Time now)
{
    return succeeded > now - OWNERS_TIME;
}

bool Reached(int count, const Throttle::Limit& limit)
{
    return limit.count > 0 && count >= limit.count;
}

QString ClientKey(const QString& account, const QString& client)
{
    // Neither holds a line break.
    return account + u'\n' + client;
}

} // namespace

// _byClient is asked about two windows, the client's own and the account's, so it is made with the
// longer one: an hour for limits of 5 minutes and 1 hour.
Throttle::Throttle(const Limits& limits, Clock clock)
    : _limits(limits), _clock(std::move(clock)),
      _byClient(std::max(limits.perClient.window, limits.perAccount.window)),
      _byAccount(limits.perAccount.window), _byAddress(limits.perAddress.window)
{}

int Throttle::Begin(const QString& account, const QString& client)
{
    const std::scoped_lock lock(_mutex);
    const Time now = _clock();
    const QString clientKey = ClientKey(account, client);
    const int byAddress = _byAddress.CountSince(client, now - _limits.perAddress.window, now);
    const bool owners = StillOwners(_succeeded.value(clientKey), now);
    // An address that has not tried the account within the account's window is let past a full
    // account count. With 20 an hour, a newcomer gets one try after the twentieth, and its second
    // within the hour is refused.
    const bool triedLately = _byClient.CountSince(clientKey, now - _limits.perAccount.window, now) > 0;
    if (Reached(_byClient.CountSince(clientKey, now - _limits.perClient.window, now), _limits.perClient) ||
        Reached(byAddress, _limits.perAddress) ||
        (triedLately && !owners &&
         Reached(_byAccount.CountSince(account, now - _limits.perAccount.window, now), _limits.perAccount)))
        throw Refusals::TOO_MANY_ATTEMPTS;
    _byClient.Add(clientKey, now);
    if (!owners)
        _byAccount.Add(account, now);
    _byAddress.Add(client, now);
    return byAddress;
}

void Throttle::Withdraw(const QString& account, const QString& client)
{
    const std::scoped_lock lock(_mutex);
    const QString clientKey = ClientKey(account, client);
    _byClient.RemoveLatest(clientKey);
    if (!StillOwners(_succeeded.value(clientKey), _clock()))
        _byAccount.RemoveLatest(account);
    _byAddress.RemoveLatest(client);
}

void Throttle::Succeeded(const QString& account, const QString& client)
{
    // Has to come before the lock, since Withdraw takes the same mutex and std::mutex cannot be
    // locked twice by one thread. It also has to come before the insert below, so that a first
    // success is still judged as a stranger's and its entry leaves the account's count.
    Withdraw(account, client);
    const std::scoped_lock lock(_mutex);
    const Time now = _clock();
    constexpr auto sweepEvery = std::chrono::days(1);
    // The next sweep less a day is the time of the last one. A clock set back to before that
    // sweeps at once, instead of waiting until it has caught up.
    if (now >= _nextSucceededSweep || now < _nextSucceededSweep - sweepEvery) {
        for (auto entry = _succeeded.begin(); entry != _succeeded.end();) {
            // A success under a clock that ran ahead took place by now.
            *entry = std::min(*entry, now);
            entry = StillOwners(*entry, now) ? std::next(entry) : _succeeded.erase(entry);
        }
        _nextSucceededSweep = now + sweepEvery;
    }
    _succeeded.insert(ClientKey(account, client), now);
}

} // namespace zintari::server
