#pragma once

#include "server/accounts/AttemptTimes.h"

#include <mutex>

namespace zintari::server {

/// Counts registrations by the client's address and by the network it is in, and refuses one before
/// any work is done for it once either has had its share of the last hour or of the last day: one
/// party can neither fill the server with accounts nor keep its hashing busy with them. Thread-safe.
class RegistrationLimit
{
public:
    struct Share
    {
        int perHour;
        int perDay;
    };

    RegistrationLimit(const Share& perAddress, const Share& perNetwork, Clock clock);

    /// Refuses the registration or counts it. Returns how many the address made in the last day before
    /// this one.
    int Begin(const QString& client);

    /// Takes back the client's latest registration.
    void Withdraw(const QString& client);

private:
    const Share _perAddress;
    const Share _perNetwork;
    const Clock _clock;
    std::mutex _mutex;
    AttemptTimes _times; ///< by address and by network
};

} // namespace zintari::server
