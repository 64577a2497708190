/*
 * Maps each request's path to a function that parses the JSON, checks the app's version, runs the
 * operation and writes its result as JSON. The constructor opens the data, upgrades the accounts
 * and then fills that map, which is not changed afterwards. Answer looks the path up and turns
 * whatever the operation throws into a refusal, so operations report failure by throwing and need
 * no error result of their own.
 */
#include "server/Api.h"

#include "online/wire/Form.h"
#include "online/wire/JsonReader.h"
#include "online/wire/JsonWriter.h"
#include "server/accounts/Upgrade.h"
#include "server/storage/Schema.h"

#include <QDateTime>

#include <atomic>

namespace zintari::server {

namespace {

/// The server has no way to verify what Facebook or Apple told the app, and must not take its word.
SocialLoginResult RefuseSocialSignIn(const Request&)
{
    // The result type is there only so that Route can treat this like any other operation; nothing
    // is ever returned.
    throw Refusals::SOCIAL_SIGN_IN;
}

/// Once a minute at most, or a full disk would fill the log too.
void ReportFullDisk(const DiskFull& failure)
{
    static std::atomic<qint64> lastReport = 0;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    constexpr qint64 INTERVAL = 60;
    qint64 last = lastReport;
    // Of several threads that find the minute over, only the one whose exchange succeeds writes
    // the line; the others see that lastReport has changed.
    if (now - last >= INTERVAL && lastReport.compare_exchange_strong(last, now))
        qWarning("Nothing can be saved: %s", failure.what());
}

} // namespace

template <typename TRequest, typename TOperation>
void Api::Route(TOperation operation)
{
    _operations[TRequest::PATH] = [this, operation = std::move(operation)](const QByteArray& json,
                                                                           const QString& client) {
        const std::optional<TRequest> request = ReadJson<TRequest>(json);
        if (!request)
            throw Refusals::MALFORMED;
        // Checked before the operation runs, so an app that is too old changes nothing.
        if (request->version < _minVersion)
            throw Refusals::APP_TOO_OLD;
        typename TRequest::ResultType result;
        // Chosen at compile time by the operation's signature: one that also accepts a QString
        // gets the client's address, the others just the request.
        if constexpr (std::is_invocable_v<TOperation&, const TRequest&, const QString&>)
            result = operation(*request, client);
        else
            result = operation(*request);
        result.success = true;
        return WriteJson(result);
    };
}

// Members are initialised in the order the class declares them, and later ones take references to
// earlier ones: the folder gives the database its path, and the ranking needs the database. Keep
// that order when adding one.
Api::Api(const Options& options, const Clock& clock)
    : _minVersion(options.minVersion), _folder(options.dataDir),
      _database(_folder.databasePath(), SCHEMA, clock), _ranking(_database),
      _accounts(_database, _ranking, clock), _signIn(_database, options.sendmail, clock), _friends(_database),
      _statistics(_database, _ranking, clock)
{
    UpgradeAccounts(_database);
    using std::bind_front;
    Route<RegisterRequest>(bind_front(&Accounts::Register, &_accounts));
    Route<UpdateUserRequest>(bind_front(&Accounts::Update, &_accounts));
    Route<LoginRequest>(bind_front(&SignIn::Login, &_signIn));
    Route<ForgotPasswordRequest>(bind_front(&SignIn::ForgotPassword, &_signIn));
    Route<FacebookLoginRequest>(RefuseSocialSignIn);
    Route<AppleLoginRequest>(RefuseSocialSignIn);
    Route<GetFriendsRequest>(bind_front(&Friends::List, &_friends));
    Route<FindFriendRequest>(bind_front(&Friends::Find, &_friends));
    Route<AddFriendRequest>(bind_front(&Friends::Add, &_friends));
    Route<RemoveFriendRequest>(bind_front(&Friends::Remove, &_friends));
    Route<SubmitScoreRequest>(bind_front(&Statistics::Submit, &_statistics));
    Route<GetHighscoreRequest>(bind_front(&Statistics::Highscore, &_statistics));
    Route<GetGameStatsRequest>(bind_front(&Statistics::GameStats, &_statistics));
    Route<CompareStatsRequest>(bind_front(&Statistics::Compare, &_statistics));
}

QByteArray Api::Answer(const std::string& path, const QByteArray& form, const QString& client) const
{
    try {
        // A form that does not decode goes on as empty JSON. A path without an operation makes
        // at() throw, which ends as SERVER_FAILURE, so HasOperation is the way to tell an unknown
        // path apart.
        return _operations.at(path)(DecodeForm(form).value_or(QByteArray()), client);
    } catch (const Refusal& refusal) {
        // Refusal is a plain struct, not a std::exception, so the last handler would not catch it.
        return RefusalReply(refusal);
    } catch (const DiskFull& failure) {
        ReportFullDisk(failure);
        return RefusalReply(Refusals::DISK_FULL);
    } catch (const std::exception& failure) {
        qWarning("%s failed: %s", path.c_str(), failure.what());
        return RefusalReply(Refusals::SERVER_FAILURE);
    }
}

void Api::FinishMail()
{
    _signIn.FinishMail();
}

QByteArray Api::RefusalReply(const Refusal& refusal)
{
    return WriteJson(Result{.success = false, .error = refusal.ToError()});
}

} // namespace zintari::server
