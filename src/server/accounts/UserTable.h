#pragma once

#include "online/wire/Records.h"
#include "server/storage/Database.h"

namespace zintari::server {

/// An account as its owner gets to see it.
User LoadUser(Transaction& transaction, int userId);

/// Ends all that the old password gave access to: every token but the one spared, and a mailed password.
void ReplacePassword(Transaction& transaction, int userId, const QString& passwordHash,
                     const std::optional<QByteArray>& sparedTokenHash = std::nullopt);

/// Another player, from a row that begins with id and user name. Nothing else of them is ever sent.
User OtherPlayer(const Rows& row);

} // namespace zintari::server
