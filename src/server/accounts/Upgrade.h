#pragma once

#include "server/storage/Database.h"

namespace zintari::server {

/// Brings the accounts in a database of an earlier version of the server up to date. Its tokens count
/// as used lately. Its names and addresses are trimmed, keys and all, except where that would give one
/// the key of another account: the one with the trimmed key is then what a new name meets.
void UpgradeAccounts(Database& database);

} // namespace zintari::server
