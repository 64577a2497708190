/*
 * Drives the server's Api in process: a request struct becomes JSON in a form body, goes to Answer
 * under its own path, and the JSON reply is read back into the request's result type. The account
 * and score helpers go through Send or SendFrom, while OpenDatabase and StorePlayer work on the
 * stored data directly. Time stands still until a test assigns _now, and a changed option needs a
 * Restart to reach the server.
 */
#pragma once

#include "online/wire/Form.h"
#include "online/wire/JsonReader.h"
#include "online/wire/JsonWriter.h"
#include "online/wire/QuorvanUtils.h"
#include "server/Api.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace zintari::server {

// In a form body +, & and % have meanings of their own and é takes two bytes in UTF-8, so a
// password sent with wrong escaping would arrive changed.
inline const QString PASSWORD = QStringLiteral("gé+heim&%");

/// The server without HTTP, on empty data and a clock that the test moves.
class ApiFixture : public testing::Test
{
protected:
    ApiFixture() { Restart(); }

    // Builds a new server on the same data folder, so stored players outlive it, while what the
    // old one held only in memory is gone.
    void Restart()
    {
        _api.reset();
        // The lambda reads _now at each call, so moving the time needs no restart.
        _api.emplace(_options, [this] { return _now; });
    }

    template <typename TRequest>
    auto Send(const std::optional<User>& user, TRequest request)
    {
        return SendFrom(_client, user, std::move(request));
    }

    // Overwrites the request's version and user, so values a test sets there are lost. The result
    // type follows from the request type.
    template <typename TRequest>
    auto SendFrom(const QString& client, const std::optional<User>& user, TRequest request)
    {
        request.version = 140;
        request.user = user;
        const QByteArray reply = _api->Answer(TRequest::PATH, EncodeForm(WriteJson(request)), client);
        return ReadJson<typename TRequest::ResultType>(reply).value();
    }

    /// A new player, with token, whose address is the name at example.org.
    User Register(const QString& name, std::optional<int> yob = std::nullopt)
    {
        const User form{.username = name, .email = name + "@example.org", .password = PASSWORD, .yob = yob};
        const RegisterResult result = Send(form, RegisterRequest{});
        // Throws when the result has no user; a test that expects a refusal sends its own
        // RegisterRequest instead.
        User user = result.user.value();
        user.token = result.token;
        return user;
    }

    LoginResult Login(const User& user, const QString& password)
    {
        return LoginFrom(_client, user, password);
    }

    // Sends just the email and password. The new token is in the result, and the user passed in
    // keeps his old one.
    LoginResult LoginFrom(const QString& client, const User& user, const QString& password)
    {
        return SendFrom(client, User{.email = user.email, .password = password}, LoginRequest{});
    }

    LoginResult AutoLogin(const User& user)
    {
        return Send(User{.id = user.id, .token = user.token}, LoginRequest{});
    }

    UpdateUserResult Update(const User& user, const User& changes)
    {
        return Send(user, UpdateUserRequest{.updatedUser = changes});
    }

    SubmitScoreResult Submit(const User& user, int score, Gametype gametype = Gametype::TILE)
    {
        // The hash covers the player and the score but not the gametype.
        return Send(user, SubmitScoreRequest{.gametype = gametype,
                                             .score = score,
                                             .hash = QuorvanUtils::GenerateHash(user, score)});
    }

    /// A second connection, for a look behind the operations.
    Database OpenDatabase() const { return {_options.dataDir + "/zintari.sqlite", ""}; }

    /// A player made straight in the data, as a server with many players holds them, without password or
    /// token; returns his id.
    static int StorePlayer(Transaction& transaction, const QString& name)
    {
        transaction.Run("INSERT INTO users (username, username_key, email, email_key, password_hash) VALUES "
                        "(?1, ?1, ?1, ?1, '')",
                        name);
        return transaction.lastInsertedId();
    }

    // Declared before _options, whose data path is built from it, and before _api, so that the
    // server is destroyed before its folder is removed.
    QTemporaryDir _folder;
    Options _options{.dataDir = _folder.filePath("data")};
    Time _now{std::chrono::sys_days{std::chrono::year{2027} / 3 / 9}};
    std::optional<Api> _api;
    /// Where the requests come from.
    QString _client = QStringLiteral("127.0.0.2");
};

// Passes only for a failure with exactly the expected error; otherwise the result is printed as
// JSON.
inline testing::AssertionResult Refused(const Result& result, const Refusal& expected)
{
    if (!result.success && result.error == expected.ToError())
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << WriteJson(result).toStdString();
}

} // namespace zintari::server
