// The real server under load, over loopback.

#include "Gauges.h"
#include "Sections.h"
#include "online/wire/Form.h"
#include "online/wire/Gametype.h"
#include "online/wire/JsonReader.h"
#include "online/wire/JsonWriter.h"
#include "online/wire/QuorvanUtils.h"
#include "online/wire/Requests.h"
#include "server/accounts/Secrets.h"
#include "server/statistics/ScoreTable.h"
#include "server/storage/DataFolder.h"
#include "server/storage/Schema.h"
#include "support/harness/ServerProcess.h"

#include <QRandomGenerator>
#include <QTcpSocket>
#include <httplib.h>

#include <deque>
#include <future>

namespace zintari::bench {

namespace {

using namespace server;

constexpr const char* LOOPBACK = "127.0.0.1";
// Every player has this same token. Populate stores its hash, and the requests send the token
// itself.
constexpr const char* TOKEN = "benchmark";
constexpr int APP_VERSION = 140;
constexpr int MAX_SCORE = 5000;
constexpr int FRIENDS_PER_PLAYER = 5;
constexpr int ROUNDS = 7;
constexpr int REQUESTS_PER_ROUND = 200;
constexpr int CLIENTS = 64;
constexpr int REQUESTS_PER_CLIENT = 20;
constexpr int IDLE_CONNECTIONS = 200;

int Below(int limit)
{
    // Gives 0 to limit - 1. The global generator may be used from several threads at once, as the
    // clients of ServeCrowd do.
    return QRandomGenerator::global()->bounded(limit);
}

Gametype AnyGametype()
{
    // Adding 1 moves the range to 1 up to and including PATHFINDER, so the value 0 is never drawn.
    // This relies on the values in between having no gaps.
    return static_cast<Gametype>(1 + Below(qToUnderlying(Gametype::PATHFINDER)));
}

/// A running server whose players have friends and scores, and the requests of any one of them.
class PopulatedServer
{
public:
    PopulatedServer(int players, int scoresPerPlayer) : _players(players)
    {
        // The rows are written straight into the database file, so the server is down meanwhile
        // and starts again on the filled data.
        _process.Stop();
        Populate(scoresPerPlayer);
        _process.Restart();
    }

    quint16 port() const { return static_cast<quint16>(_process.port()); }

    bool SubmitScore() const
    {
        auto request = AnyRequest<SubmitScoreRequest>();
        // The server refuses a score above what the game can give.
        request.score = Below(HighestScore(request.gametype) + 1);
        // The hash covers the user and the score, so it is made after both are final.
        request.hash = QuorvanUtils::GenerateHash(*request.user, request.score);
        return Succeeds(request);
    }

    bool GetStatistics() const { return Succeeds(AnyRequest<GetGameStatsRequest>()); }

private:
    void Populate(int scoresPerPlayer) const
    {
        const DataFolder folder(_process.dataDir());
        Database database(folder.databasePath(), SCHEMA);
        // One transaction holds all the rows, because a commit for each of a million scores would
        // take far longer. Nothing is kept unless Commit is reached.
        Transaction transaction(database);
        for (int id = 1; id <= _players; ++id) {
            // The name fills ?2 in four columns, so it serves as the email and both keys too.
            // Years of birth run from 1930 to 1999.
            transaction.Run(
                "INSERT INTO users (id, username, username_key, email, email_key, password_hash, yob) "
                "VALUES (?1, ?2, ?2, ?2, ?2, '', ?3)",
                id, QStringLiteral("player%1").arg(id), 1930 + Below(70));
            transaction.Run("INSERT INTO tokens (user_id, token_hash, serial, used_at) VALUES (?, ?, 1, ?)",
                            id, Secrets::HashToken(TOKEN), SystemTime());
            for (int score = 0; score < scoresPerPlayer; ++score)
                StoreScore(transaction, id, AnyGametype(), Below(MAX_SCORE), Time());
        }
        // The remainder gives each player five tries: with 200 players, links 0 and 200 both
        // belong to player 1. The same friend may be drawn twice, and OR IGNORE passes over a row
        // that would break a uniqueness rule.
        for (int link = 0; link < _players * FRIENDS_PER_PLAYER; ++link)
            transaction.Run("INSERT OR IGNORE INTO friends VALUES (?, ?)", 1 + link % _players,
                            AnyPlayerId());
        transaction.Commit();
    }

    // Matches the ids 1 to _players that Populate inserts.
    int AnyPlayerId() const { return 1 + Below(_players); }

    template <class TRequest>
    TRequest AnyRequest() const
    {
        TRequest request;
        request.version = APP_VERSION;
        request.user = User{.id = AnyPlayerId(), .token = TOKEN};
        request.gametype = AnyGametype();
        return request;
    }

    template <class TRequest>
    bool Succeeds(const TRequest& request) const
    {
        // Each request has its own client and connection, so threads share none, and the time
        // includes connecting.
        httplib::Client client(LOOPBACK, port());
        // Otherwise small writes may be held back to be sent together, which would add to the
        // times.
        client.set_tcp_nodelay(true);
        const httplib::Result reply =
            client.Post(std::string("/") + TRequest::PATH, EncodeForm(WriteJson(request)).toStdString(),
                        FORM_CONTENT_TYPE);
        // No reply, a body that cannot be read and a reply without success all count as failure.
        return reply && ReadJson<Result>(QByteArray::fromStdString(reply->body)).value_or(Result{}).success;
    }

    ServerProcess _process;
    int _players;
};

using Operation = bool (PopulatedServer::*)() const;

double RequestsPerSecond(const PopulatedServer& server, Operation operation)
{
    const Stopwatch wall;
    for (int request = 0; request < REQUESTS_PER_ROUND; ++request) {
        // A refusal may come faster than real work and would flatter the rate, so it ends the
        // measurement.
        if (!(server.*operation)())
            throw std::runtime_error("The server refused a request");
    }
    // Requests go one after another: 200 in 400 ms make 500 per second.
    return REQUESTS_PER_ROUND * 1e3 / wall.elapsed();
}

void CompareRates(Report& report, const QString& name, Operation operation,
                  const PopulatedServer& nearlyEmpty, const PopulatedServer& full)
{
    // In turns, so that other work on the machine slows both alike.
    QList<double> emptyRates;
    QList<double> fullRates;
    for (int round = 0; round < ROUNDS; ++round) {
        emptyRates.append(RequestsPerSecond(nearlyEmpty, operation));
        fullRates.append(RequestsPerSecond(full, operation));
    }
    Report::Note(name + ", nearly empty", Median(emptyRates), "/s");
    Report::Note(name + ", full", Median(fullRates), "/s");
    // The full server may be at most twice as slow: 300 against 500 per second gives 0.6, which
    // meets the target.
    report.AtLeast(name + ", full against nearly empty", Median(fullRates) / Median(emptyRates), 0.5,
                   "times");
}

void ServeCrowd(Report& report, const PopulatedServer& server)
{
    // These stay open and silent until the function returns, so the server carries them throughout
    // the load.
    std::deque<QTcpSocket> idleConnections(IDLE_CONNECTIONS);
    for (QTcpSocket& connection : idleConnections) {
        connection.connectToHost(LOOPBACK, server.port());
        if (!connection.waitForConnected())
            throw std::runtime_error("The server refused a connection");
    }

    // All the client threads add to this counter, so it has to be atomic.
    std::atomic<int> lost = 0;
    const auto sendRequests = [&] {
        QList<double> waits;
        for (int request = 0; request < REQUESTS_PER_CLIENT; ++request) {
            const Stopwatch wall;
            // Each client alternates, so half of its 20 requests write and half read. The wait for
            // a lost request is recorded as well.
            if (!(request % 2 == 0 ? server.SubmitScore() : server.GetStatistics()))
                ++lost;
            waits.append(wall.elapsed());
        }
        return waits;
    };
    std::vector<std::future<QList<double>>> clients(CLIENTS);
    // The async policy gives each client its own thread at once. A deferred one would only start
    // at get(), and the clients would run in turn.
    std::ranges::generate(clients, [&] { return std::async(std::launch::async, sendRequests); });
    QList<double> waits;
    for (auto& client : clients)
        waits += client.get();

    Report::Heading(
        QStringLiteral("%1 clients at once, beside %2 idle connections").arg(CLIENTS).arg(IDLE_CONNECTIONS));
    report.AtMost(QStringLiteral("Requests lost, of %1").arg(waits.size()), lost, 0, {});
    // A share of 1 picks the longest of the 1,280 waits, turned from milliseconds into seconds.
    report.AtMost("The longest wait", Percentile(waits, 1) / 1e3, 2, "s");
}

} // namespace

void MeasureServer(Report& report)
{
    Report::Heading("The server, full with a million scores of 20,000 players");
    const PopulatedServer nearlyEmpty(200, 0);
    // 20,000 players with 50 scores each make the million.
    const PopulatedServer full(20'000, 50);
    // Statistics go first, while the nearly empty server still has no scores; the submissions then
    // add some to both.
    CompareRates(report, "Statistics", &PopulatedServer::GetStatistics, nearlyEmpty, full);
    CompareRates(report, "Submissions", &PopulatedServer::SubmitScore, nearlyEmpty, full);
    ServeCrowd(report, full);
}

} // namespace zintari::bench
