#include "server/storage/Database.h"

#include <sqlite3.h>

#include <cerrno>
#include <stdexcept>

namespace zintari::server {

namespace {

[[noreturn]] void ThrowLastError(sqlite3* connection)
{
    const std::string message = std::string("database: ") + sqlite3_errmsg(connection);
    if ((sqlite3_errcode(connection) & 0xff) == SQLITE_FULL || sqlite3_system_errno(connection) == ENOSPC)
        throw DiskFull(message);
    throw std::runtime_error(message);
}

} // namespace

void Rows::Reset::operator()(sqlite3_stmt* statement) const
{
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

bool Rows::Next()
{
    const int status = sqlite3_step(_statement.get());
    if (status != SQLITE_ROW && status != SQLITE_DONE)
        Check(status);
    return status == SQLITE_ROW;
}

int Rows::Int(int column) const
{
    return sqlite3_column_int(_statement.get(), column);
}

QString Rows::Text(int column) const
{
    return QString::fromUtf8(Bytes(column));
}

QByteArray Rows::Bytes(int column) const
{
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(_statement.get(), column));
    return {bytes, sqlite3_column_bytes(_statement.get(), column)};
}

Time Rows::Moment(int column) const
{
    return Time(std::chrono::seconds(sqlite3_column_int64(_statement.get(), column)));
}

std::optional<int> Rows::OptionalInt(int column) const
{
    if (sqlite3_column_type(_statement.get(), column) == SQLITE_NULL)
        return std::nullopt;
    return Int(column);
}

void Rows::Bind(qint64 value)
{
    Check(sqlite3_bind_int64(_statement.get(), ++_boundCount, value));
}

void Rows::Bind(Time value)
{
    Bind(value.time_since_epoch().count());
}

void Rows::Bind(const QString& value)
{
    const QByteArray text = value.toUtf8();
    Check(sqlite3_bind_text64(_statement.get(), ++_boundCount, text.constData(), text.size(),
                              SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Rows::Bind(const QByteArray& value)
{
    Check(sqlite3_bind_blob64(_statement.get(), ++_boundCount, value.constData(), value.size(),
                              SQLITE_TRANSIENT));
}

void Rows::BindNull()
{
    Check(sqlite3_bind_null(_statement.get(), ++_boundCount));
}

void Rows::Check(int status) const
{
    if (status != SQLITE_OK)
        ThrowLastError(sqlite3_db_handle(_statement.get()));
}

void Database::Close::operator()(sqlite3* connection) const
{
    sqlite3_close(connection);
}

void Database::Close::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

Database::Database(const QString& filePath, Sql schema, Clock clock) : _clock(std::move(clock))
{
    sqlite3* connection = nullptr;
    const int status =
        sqlite3_open_v2(qUtf8Printable(filePath), &connection,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    _connection.reset(connection);
    if (status != SQLITE_OK)
        ThrowLastError(connection);

    // The last connection to close keeps the log and its index rather than delete them, so that the
    // next start finds their room taken already: on a full disk it could not make them anew, and could
    // not even read. The log is still emptied at that close, once all of it is in the database file.
    int persist = 1;
    if (sqlite3_file_control(connection, "main", SQLITE_FCNTL_PERSIST_WAL, &persist) != SQLITE_OK)
        ThrowLastError(connection);

    // The busy time-out lets a back-up run beside the server. FULL syncs the log at every commit. The
    // size limit cuts the log back to 4 MB, about what it holds between checkpoints, when it has grown
    // past that while a back-up held the checkpoints off, and lets the close empty it.
    RunScript("PRAGMA busy_timeout = 5000; PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
              "PRAGMA journal_size_limit = 4194304; PRAGMA foreign_keys = ON; PRAGMA cache_size = -65536;"
              "PRAGMA mmap_size = 1073741824");
    RunScript(schema);
}

void Database::RunScript(Sql script)
{
    if (sqlite3_exec(_connection.get(), script.text.data(), nullptr, nullptr, nullptr) != SQLITE_OK)
        ThrowLastError(_connection.get());
}

sqlite3_stmt* Database::Prepared(Sql sql)
{
    auto& cached = _statements[sql.text];
    if (!cached) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(_connection.get(), sql.text.data(), -1, &statement, nullptr) != SQLITE_OK)
            ThrowLastError(_connection.get());
        cached.reset(statement);
    }
    return cached.get();
}

Transaction::Transaction(Database& database) : _database(database), _lock(database._mutex)
{
    Run("BEGIN IMMEDIATE");
    _changesAtStart = totalChanges();
}

void Transaction::Commit()
{
    try {
        Run("COMMIT");
    } catch (const DiskFull&) {
        if (totalChanges() - _changesAtStart > _changesToSpare)
            throw;
        // Only what could be spared is lost; the destructor undoes it.
    }
}

qint64 Transaction::totalChanges() const
{
    return sqlite3_total_changes64(_database._connection.get());
}

Transaction::~Transaction()
{
    sqlite3* connection = _database._connection.get();
    if (!sqlite3_get_autocommit(connection))
        sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

int Transaction::lastInsertedId() const
{
    return static_cast<int>(sqlite3_last_insert_rowid(_database._connection.get()));
}

} // namespace zintari::server
