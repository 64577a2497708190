/*
 * One store of times serves two sorts of keys, the client's address and the network that
 * NetworkKey gives for it, so both are counted under one mutex. Where the two keys are equal, the
 * second step is skipped, or one registration would be added or taken back twice.
 */
#include "server/accounts/RegistrationLimit.h"

#include "server/Refusal.h"
#include "server/http/ClientAddress.h"

namespace zintari::server {

namespace {

using namespace std::chrono_literals;

} // namespace

RegistrationLimit::RegistrationLimit(const Share& perAddress, const Share& perNetwork, Clock clock)
    : _perAddress(perAddress), _perNetwork(perNetwork), _clock(std::move(clock)), _times(24h)
{}

int RegistrationLimit::Begin(const QString& client)
{
    const std::scoped_lock lock(_mutex);
    const Time now = _clock();
    // With a share of 3 an hour the third registration passes, having found 2, and the fourth
    // finds 3 and is refused.
    const auto usedUp = [&](const QString& key, const Share& share) {
        return _times.CountSince(key, now - 1h, now) >= share.perHour ||
               _times.CountSince(key, now - 24h, now) >= share.perDay;
    };
    // An IPv6 client's address is its network already.
    const QString network = NetworkKey(client);
    // Both keys are checked before either is added to, so a refused registration is not counted.
    if (usedUp(client, _perAddress) || usedUp(network, _perNetwork))
        throw Refusals::TOO_MANY_ATTEMPTS;
    // Read before Add, or the result would include this registration.
    const int earlier = _times.CountSince(client, now - 24h, now);
    _times.Add(client, now);
    if (network != client)
        _times.Add(network, now);
    return earlier;
}

void RegistrationLimit::Withdraw(const QString& client)
{
    const std::scoped_lock lock(_mutex);
    const QString network = NetworkKey(client);
    _times.RemoveLatest(client);
    if (network != client)
        _times.RemoveLatest(network);
}

} // namespace zintari::server
