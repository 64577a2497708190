#pragma once

#include "online/wire/Records.h"
#include "server/storage/Database.h"

#include <QList>

namespace zintari::server {

/// Adds a score to the player's history, and makes it the high score when it beats that.
void StoreScore(Transaction& transaction, int userId, Gametype gametype, int score, Time playedAt);

/// Newest first.
QList<Score> RecentScores(Transaction& transaction, int userId, Gametype gametype, int maxCount);

/// When the player's `count`th newest score of this kind was played; nothing when he has fewer.
std::optional<Time> TimeOfNewestScore(Transaction& transaction, int userId, Gametype gametype, int count);

/// Nothing when the player has no score of this kind.
std::optional<int> BestScore(Transaction& transaction, int userId, Gametype gametype);

/// One for each kind that the player has played.
QList<Score> BestScores(Transaction& transaction, int userId);

/// One for each of the player's friends who has played this kind, highest first.
QList<UserScore> FriendsBestScores(Transaction& transaction, int userId, Gametype gametype);

} // namespace zintari::server
