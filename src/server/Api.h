#pragma once

#include "server/Options.h"
#include "server/Refusal.h"
#include "server/accounts/Accounts.h"
#include "server/accounts/SignIn.h"
#include "server/friends/Friends.h"
#include "server/statistics/Statistics.h"
#include "server/storage/DataFolder.h"

#include <map>
#include <string>

namespace zintari::server {

/// The game server apart from HTTP: a path and a form go in, a JSON reply comes out. Thread-safe.
class Api
{
public:
    /// Throws std::runtime_error when the data cannot be opened.
    explicit Api(const Options& options, const Clock& clock = SystemTime);

    /// `path` is a request's PATH, without a leading slash.
    bool HasOperation(const std::string& path) const { return _operations.contains(path); }

    /// Every failure becomes a refusal; nothing is thrown. `client` is the address that the request came
    /// from, as AddressKey gives it; throttles count by it.
    QByteArray Answer(const std::string& path, const QByteArray& form, const QString& client) const;

    /// Returns once the new passwords asked for so far have been mailed or have failed.
    void FinishMail();

    static QByteArray RefusalReply(const Refusal& refusal);

private:
    /// `operation` takes the request and, where it needs it, the client's address.
    template <typename TRequest, typename TOperation>
    void Route(TOperation operation);

    const int _minVersion;
    DataFolder _folder;
    Database _database;
    AgeRanking _ranking;
    Accounts _accounts;
    SignIn _signIn;
    Friends _friends;
    Statistics _statistics;
    std::map<std::string, std::function<QByteArray(const QByteArray& json, const QString& client)>>
        _operations;
};

} // namespace zintari::server
