#pragma once

#include "online/wire/Requests.h"
#include "server/accounts/Throttle.h"
#include "server/storage/Database.h"

namespace zintari::server {

/// The operations that let a player into an existing account. Both are throttled by e-mail address,
/// known or not, so that the throttle does not tell which addresses have an account.
class SignIn
{
public:
    /// `mailProgram` is empty on a server that cannot send mail.
    SignIn(Database& database, QString mailProgram, const Clock& clock);

    LoginResult Login(const LoginRequest& request);
    ForgotPasswordResult ForgotPassword(const ForgotPasswordRequest& request);

private:
    LoginResult LoginWithToken(const User& user);
    LoginResult LoginWithPassword(const User& user);

    Database& _database;
    const QString _mailProgram;
    const Clock _clock;
    Throttle _failedLogins;
    Throttle _resets;
};

} // namespace zintari::server
