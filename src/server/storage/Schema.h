#pragma once

#include "server/storage/Database.h"

namespace zintari::server {

/// The server's tables, as a new database gets them; UpgradeAccounts brings an older one up to date.
/// Times are seconds since 1970; email_key is the MatchKey of its neighbour, username_key and
/// username_skeleton the Names::Key and Names::Skeleton of theirs.
inline constexpr Sql SCHEMA = R"(
    BEGIN IMMEDIATE;

    CREATE TABLE IF NOT EXISTS users (
        id            INTEGER PRIMARY KEY AUTOINCREMENT,
        username      TEXT NOT NULL,
        username_key  TEXT NOT NULL UNIQUE,
        username_skeleton TEXT NOT NULL DEFAULT '',
        email         TEXT NOT NULL,
        email_key     TEXT NOT NULL UNIQUE,
        password_hash TEXT NOT NULL,
        yob           INTEGER,
        sex           TEXT
    ) STRICT;

    CREATE TABLE IF NOT EXISTS tokens (
        user_id    INTEGER NOT NULL REFERENCES users,
        token_hash BLOB NOT NULL,
        serial     INTEGER NOT NULL, -- counts up per player
        used_at    INTEGER NOT NULL, -- to within a day
        PRIMARY KEY (user_id, token_hash)
    ) STRICT, WITHOUT ROWID;

    CREATE TABLE IF NOT EXISTS mailed_passwords (
        user_id       INTEGER PRIMARY KEY REFERENCES users,
        password_hash TEXT NOT NULL,
        expires_at    INTEGER NOT NULL
    ) STRICT;

    -- New passwords asked for and not yet mailed, oldest first.
    CREATE TABLE IF NOT EXISTS mail_queue (
        id        INTEGER PRIMARY KEY AUTOINCREMENT,
        email_key TEXT NOT NULL,
        asked_at  INTEGER NOT NULL
    ) STRICT;

    CREATE TABLE IF NOT EXISTS friends (
        user_id   INTEGER NOT NULL REFERENCES users,
        friend_id INTEGER NOT NULL REFERENCES users,
        PRIMARY KEY (user_id, friend_id)
    ) STRICT, WITHOUT ROWID;

    -- Stored in key order, so a player's recent scores of one kind lie side by side.
    CREATE TABLE IF NOT EXISTS scores (
        user_id   INTEGER NOT NULL REFERENCES users,
        gametype  INTEGER NOT NULL,
        number    INTEGER NOT NULL, -- counts up per player and kind
        score     INTEGER NOT NULL,
        played_at INTEGER NOT NULL,
        PRIMARY KEY (user_id, gametype, number)
    ) STRICT, WITHOUT ROWID;

    -- The highest of each player's scores per kind, so that no request reads a whole history.
    CREATE TABLE IF NOT EXISTS best_scores (
        user_id   INTEGER NOT NULL REFERENCES users,
        gametype  INTEGER NOT NULL,
        score     INTEGER NOT NULL,
        played_at INTEGER NOT NULL,
        PRIMARY KEY (user_id, gametype)
    ) STRICT, WITHOUT ROWID;

    COMMIT;
)";

} // namespace zintari::server
