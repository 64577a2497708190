#pragma once

#include "online/wire/Requests.h"
#include "server/statistics/AgeRanking.h"
#include "server/storage/Database.h"

namespace zintari::server {

/// The operations that make and change accounts.
class Accounts
{
public:
    Accounts(Database& database, AgeRanking& ranking, Clock clock)
        : _database(database), _ranking(ranking), _clock(std::move(clock))
    {}

    RegisterResult Register(const RegisterRequest& request);
    UpdateUserResult Update(const UpdateUserRequest& request);

private:
    Database& _database;
    AgeRanking& _ranking;
    const Clock _clock;
};

} // namespace zintari::server
