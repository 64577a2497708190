#pragma once

#include "online/wire/Requests.h"
#include "server/accounts/RegistrationLimit.h"
#include "server/accounts/Throttle.h"
#include "server/statistics/AgeRanking.h"
#include "server/storage/Database.h"

namespace zintari::server {

/// The operations that make and change accounts.
class Accounts
{
public:
    Accounts(Database& database, AgeRanking& ranking, const Clock& clock);

    /// `client` is the address that the request came from.
    RegisterResult Register(const RegisterRequest& request, const QString& client);
    UpdateUserResult Update(const UpdateUserRequest& request, const QString& client);

private:
    Database& _database;
    AgeRanking& _ranking;
    const Clock _clock;
    RegistrationLimit _registrations;
    Throttle _passwordChanges;
};

} // namespace zintari::server
