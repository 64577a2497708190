#pragma once

#include "online/wire/Requests.h"
#include "server/accounts/PasswordMailer.h"
#include "server/accounts/Throttle.h"
#include "server/storage/Database.h"

namespace zintari::server {

/// The operations that let a player into an existing account. Both are throttled by e-mail address,
/// known or not, and by the client's address: sign-ins here, resets by the mailer.
class SignIn
{
public:
    /// `mailProgram` is empty on a server that cannot send mail.
    SignIn(Database& database, const QString& mailProgram, const Clock& clock);

    /// `client` is the address that the request came from.
    LoginResult Login(const LoginRequest& request, const QString& client);
    ForgotPasswordResult ForgotPassword(const ForgotPasswordRequest& request, const QString& client);

    /// Returns once the new passwords asked for so far have been mailed or have failed.
    void FinishMail();

private:
    LoginResult LoginWithToken(const User& user);
    LoginResult LoginWithPassword(const User& user, const QString& client);

    Database& _database;
    const Clock _clock;
    Throttle _failedLogins;
    std::optional<PasswordMailer> _mailer;
};

} // namespace zintari::server
