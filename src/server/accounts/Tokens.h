#pragma once

#include "online/wire/Requests.h"
#include "server/storage/Database.h"

namespace zintari::server {

/// A new token for one more device of the player. A player keeps ten at most: the one used longest ago
/// ends first. One that has not been used for half a year ends too.
QString IssueToken(Transaction& transaction, int userId);

/// Whether the user's token is one of those issued to the user's id and still in use. Notes the use,
/// which lasts when the transaction is committed.
bool HasValidToken(Transaction& transaction, const User& user);

/// Gives the tokens of a database of an earlier version, which had no times, their serials and times
/// of use.
void GiveTokensTimes(Transaction& transaction);

/// The id of the player who sent the request. Refuses a request without a valid token. Commit the
/// transaction, also when nothing else changed, so that the use is noted.
int Authenticate(Transaction& transaction, const Request& request);

} // namespace zintari::server
