#include "server/accounts/Tokens.h"

#include "server/Refusal.h"
#include "server/accounts/Secrets.h"

namespace zintari::server {

QString IssueToken(Transaction& transaction, int userId)
{
    QString token = Secrets::NewToken();
    transaction.Run("INSERT INTO tokens (user_id, token_hash) VALUES (?, ?)", userId,
                    Secrets::HashToken(token));
    return token;
}

bool HasValidToken(Transaction& transaction, const User& user)
{
    return user.token && transaction.Exists("SELECT 1 FROM tokens WHERE user_id = ? AND token_hash = ?",
                                            user.id, Secrets::HashToken(*user.token));
}

int Authenticate(Transaction& transaction, const Request& request)
{
    if (!request.user || !HasValidToken(transaction, *request.user))
        throw Refusals::BAD_TOKEN;
    return request.user->id;
}

} // namespace zintari::server
