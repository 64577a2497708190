#pragma once

#include "online/wire/Requests.h"
#include "server/storage/Database.h"

namespace zintari::server {

/// A new token for one more device of the player.
QString IssueToken(Transaction& transaction, int userId);

/// Whether the user's token is one of those issued to the user's id.
bool HasValidToken(Transaction& transaction, const User& user);

/// The id of the player who sent the request. Refuses a request without a valid token.
int Authenticate(Transaction& transaction, const Request& request);

} // namespace zintari::server
