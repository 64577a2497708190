#pragma once

#include "server/Clock.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace zintari::server {

/// What a write meets when the disk is full: the server cannot save anything now, and may later.
struct DiskFull : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

/// The text of a statement. Only a constant converts to it, so input can reach SQL as parameters alone.
struct Sql
{
    consteval Sql(const char* constant) : text(constant) {}
    std::string_view text;
};

/// One run of a prepared statement. Columns count from 0.
class Rows
{
public:
    template <typename... Parameters>
    explicit Rows(sqlite3_stmt* statement, const Parameters&... parameters) : _statement(statement)
    {
        (Bind(parameters), ...);
    }

    /// Moves to the next row; false when there is none.
    bool Next();

    int Int(int column) const;
    QString Text(int column) const;
    QByteArray Bytes(int column) const;
    Time Moment(int column) const;
    std::optional<int> OptionalInt(int column) const;

private:
    struct Reset
    {
        void operator()(sqlite3_stmt* statement) const;
    };

    void Bind(qint64 value);
    void Bind(Time value);
    void Bind(const QString& value);
    void Bind(const QByteArray& value);
    void BindNull();

    template <typename T>
    void Bind(const std::optional<T>& value)
    {
        value ? Bind(*value) : BindNull();
    }

    void Check(int status) const;

    std::unique_ptr<sqlite3_stmt, Reset> _statement;
    int _boundCount = 0;
};

/// An SQLite file, shared by all threads through Transaction. Failures throw std::runtime_error.
class Database
{
public:
    /// Opens or creates the file and runs the script `schema` on it. `clock` gives transactions their time.
    Database(const QString& filePath, Sql schema, Clock clock = SystemTime);

private:
    friend class Transaction;

    struct Close
    {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    void RunScript(Sql script);
    sqlite3_stmt* Prepared(Sql sql);

    const Clock _clock;
    std::mutex _mutex;
    std::unique_ptr<sqlite3, Close> _connection;
    std::unordered_map<std::string_view, std::unique_ptr<sqlite3_stmt, Close>> _statements;
};

/// Sole use of the database for as long as it lives. What was not committed by then is undone.
class Transaction
{
public:
    explicit Transaction(Database& database);
    ~Transaction();
    Q_DISABLE_COPY_MOVE(Transaction)

    [[nodiscard]] Rows Query(Sql sql, const auto&... parameters)
    {
        return Rows(_database.Prepared(sql), parameters...);
    }

    void Run(Sql sql, const auto&... parameters) { Query(sql, parameters...).Next(); }

    /// Runs a change that the transaction can do without: when the disk is full, Commit undoes the
    /// transaction rather than fail, as long as it has made no other change.
    void RunIfRoom(Sql sql, const auto&... parameters)
    {
        const qint64 before = totalChanges();
        Run(sql, parameters...);
        _changesToSpare += totalChanges() - before;
    }

    bool Exists(Sql sql, const auto&... parameters) { return Query(sql, parameters...).Next(); }
    int lastInsertedId() const;

    /// The time of the database's clock.
    Time now() const { return _database._clock(); }

    /// The changes are on disk when this returns. Throws DiskFull when there is no room for them.
    void Commit();

private:
    qint64 totalChanges() const;

    Database& _database;
    std::scoped_lock<std::mutex> _lock;
    qint64 _changesAtStart = 0;
    qint64 _changesToSpare = 0;
};

} // namespace zintari::server
