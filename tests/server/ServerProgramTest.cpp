/*
 * Runs the server program as a process of its own and checks that acknowledged scores survive a
 * kill, that idle or hostile connections do not hold it up, that wrong options end it with one
 * line and a status, and that it copes with a full disk. The HTTP tests talk to a ServerProcess,
 * the option tests run the program to its end, and the disk tests drive it through a shell.
 * Requests go out as a form with JSON inside, and a lost connection gives an empty result.
 */
#include "server/ApiFixture.h"
#include "support/harness/ServerProcess.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <httplib.h>

#include <atomic>
#include <csignal>
#include <thread>
#include <unistd.h>

namespace zintari::server {

namespace {

using namespace std::chrono_literals;

/// The real program, over HTTP.
class ServerProgram : public testing::Test
{
protected:
    ServerProgram()
    {
        // The HTTP client writes to sockets that a killed server has closed.
        std::signal(SIGPIPE, SIG_IGN);
        // value() throws when the registration failed, so no test goes on without an account. The
        // token goes into _anna because the later requests are sent with it.
        RegisterRequest request;
        request.user = User{.username = "Anna", .email = "anna@example.org", .password = PASSWORD};
        const RegisterResult result = Post(request);
        _anna = result.user.value();
        _anna.token = result.token;
    }

    httplib::Client Client() const { return httplib::Client("127.0.0.1", _server.port()); }

    template <typename TRequest>
    typename TRequest::ResultType Post(const TRequest& request) const
    {
        using TResult = typename TRequest::ResultType;
        // No reply, or one that is not readable JSON, gives an empty result, so a test on a killed
        // server sees a failed request and not an exception.
        const auto reply = Client().Post(std::string("/") + TRequest::PATH,
                                         EncodeForm(WriteJson(request)).toStdString(), FORM_CONTENT_TYPE);
        return reply ? ReadJson<TResult>(QByteArray::fromStdString(reply->body)).value_or(TResult{})
                     : TResult{};
    }

    bool Submit(int score) const
    {
        return Post(SubmitScoreRequest{
                        {140, _anna}, Gametype::TILE, score, QuorvanUtils::GenerateHash(_anna, score)})
            .success;
    }

    int StoredScores(int upTo) const
    {
        Database database(_server.dataDir() + "/zintari.sqlite", "");
        Transaction transaction(database);
        Rows row = transaction.Query("SELECT count(*) FROM scores WHERE score <= ?", upTo);
        row.Next();
        return row.Int(0);
    }

    std::unique_ptr<QTcpSocket> Connect() const
    {
        auto socket = std::make_unique<QTcpSocket>();
        socket->connectToHost("127.0.0.1", _server.port());
        EXPECT_TRUE(socket->waitForConnected());
        return socket;
    }

    ServerProcess _server;
    User _anna;
};

TEST_F(ServerProgram, AcknowledgedScoresSurviveAKill)
{
    std::atomic<int> acknowledged = 0;
    std::jthread player([&] {
        // Sends 1, 2, 3 and so on, and counts a score once its reply is in: at acknowledged = 30,
        // the scores 1 to 30 were confirmed. The first failure, which the kill brings about, ends
        // the thread.
        while (acknowledged < 100'000 && Submit(acknowledged + 1))
            ++acknowledged;
    });
    for (const QDeadlineTimer patience(10s); acknowledged < 30 && !patience.hasExpired();)
        std::this_thread::sleep_for(1ms);
    // The kill may fall in the middle of a request. The player has to have ended before the
    // restart, or it could go on with the new server while the counts are compared.
    _server.Kill();
    player.join();

    _server.Restart();
    EXPECT_GE(acknowledged, 30);
    // At least, since the last score may have been stored while its reply was lost: with 30
    // confirmed, 31 may be the highest. The count below leaves such a score out.
    EXPECT_GE(Post(GetHighscoreRequest{{140, _anna}, Gametype::TILE}).highscore, acknowledged);
    EXPECT_EQ(StoredScores(acknowledged), acknowledged);
}

TEST_F(ServerProgram, IdleConnectionsHoldUpNeitherACrowdNorStopping)
{
    constexpr int CLIENTS = 64;
    std::vector<std::unique_ptr<QTcpSocket>> idle(200);
    std::ranges::generate(idle, [this] { return Connect(); });
    QElapsedTimer timer;
    timer.start();

    std::vector<std::jthread> clients;
    for (int client = 1; client <= CLIENTS; ++client)
        clients.emplace_back([this, client] { EXPECT_TRUE(Submit(client)); });
    // Clearing the vector joins the threads, so the crowd has been served before the stop. The 200
    // idle sockets are still open then, and the timer covers both parts.
    clients.clear();

    EXPECT_TRUE(_server.Stop());
    EXPECT_LT(timer.elapsed(), 8000) << "waited for idle connections to time out";
    EXPECT_EQ(StoredScores(CLIENTS), CLIENTS);
}

TEST_F(ServerProgram, OutlivesHostileRequests)
{
    const std::string login = "/api/user/login";
    // A refusal is an ordinary reply with status 200; the reason is in the body, which must match
    // to the letter.
    const auto refused = [](const httplib::Result& reply, const Refusal& refusal) {
        return reply && reply->status == 200 && reply->body == Api::RefusalReply(refusal).toStdString();
    };
    const std::string huge(4'000'000, 'x');
    EXPECT_TRUE(refused(Client().Post(login, huge, FORM_CONTENT_TYPE), Refusals::OVERSIZED));
    // Packed, the same body is small on the wire, so the limit has to hold for its unpacked size.
    httplib::Client packing = Client();
    packing.set_compress(true);
    EXPECT_TRUE(refused(packing.Post(login, huge, FORM_CONTENT_TYPE), Refusals::OVERSIZED));
    EXPECT_TRUE(
        refused(Client().Post(login, "--x--", "multipart/form-data; boundary=x"), Refusals::MALFORMED));
    EXPECT_TRUE(refused(Client().Post(login, "request=%", FORM_CONTENT_TYPE), Refusals::MALFORMED));
    EXPECT_EQ(Client().Get(login)->status, 404);
    EXPECT_EQ(Client().Post("/api/user/delete", "request={}", FORM_CONTENT_TYPE)->status, 404);

    // Written to a bare socket, to send what an HTTP client would not: bytes that are no request,
    // a header line without an end, ranges outside the body or of 8000 digits, and a chunk size
    // that is no hexadecimal number. What the reply says is left open; it has to come within 5 s.
    const QByteArray head = "POST /api/user/login HTTP/1.1\r\n";
    for (const QByteArray& bytes :
         QByteArrayList{"\xff\xfe\r\n\r\n", head + "Endless: " + QByteArray(1'000'000, 'x'),
                        head + "Content-Length: 1\r\nRange: bytes=9999-99999,5-\r\n\r\nx",
                        head + "Content-Length: 1\r\nRange: bytes=" + QByteArray(8000, '1') + "-\r\n\r\nx",
                        head + "Transfer-Encoding: chunked\r\n\r\nzz\r\n"}) {
        const auto socket = Connect();
        socket->write(bytes);
        EXPECT_TRUE(socket->waitForReadyRead(5000)) << bytes.left(80).toStdString();
    }
    EXPECT_TRUE(Submit(1));
}

TEST_F(ServerProgram, FailsWithOneLineAndTheRightStatus)
{
    const QTemporaryDir other;
    // Status 2 means that the options themselves are wrong, 1 that they are well formed but the
    // server cannot start with them: the port and the data directory of _server are in use, and
    // nothing can be created below /dev/null, which is no directory.
    const std::tuple<QStringList, int, const char*> cases[] = {
        {{"--bogus"}, 2, "bogus"},
        {{"--port", "0"}, 2, "--data-dir"},
        {{"--data-dir", other.path(), "--port", "65536"}, 2, "--port"},
        {{"--data-dir", other.path(), "--trusted-proxy", "proxy.example.org"}, 2, "--trusted-proxy"},
        {{"--data-dir", other.path(), "--port", QString::number(_server.port())}, 1, "cannot listen"},
        {{"--data-dir", _server.dataDir(), "--port", "0"}, 1, "another server"},
        {{"--data-dir", "/dev/null/data", "--port", "0"}, 1, "cannot write"},
    };
    for (const auto& [arguments, status, reason] : cases) {
        QProcess process;
        process.start(ServerProcess::ProgramPath(), arguments);
        ASSERT_TRUE(process.waitForFinished(5000)) << reason;
        const QByteArray errors = process.readAllStandardError();
        EXPECT_EQ(process.exitCode(), status) << reason;
        EXPECT_THAT(errors.toStdString(), testing::HasSubstr(reason));
        EXPECT_EQ(errors.count('\n'), 1) << reason;
    }
}

struct Outcome
{
    bool ended;
    int status;
    QByteArray output;
    QByteArray errors;
};

/// The program with these options, stopped when it has not ended by itself in 3 s.
Outcome RunServer(const QStringList& arguments)
{
    QProcess process;
    process.start(ServerProcess::ProgramPath(), arguments);
    const bool ended = process.waitForFinished(3000);
    if (!ended) {
        process.terminate();
        process.waitForFinished();
    }
    return {ended, process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

void ExpectRefused(const Outcome& outcome, const char* reason)
{
    // A failed ASSERT_TRUE leaves this function alone, so a caller with several cases goes on to
    // the next.
    ASSERT_TRUE(outcome.ended) << reason << " still serving: " << outcome.output.toStdString();
    EXPECT_EQ(outcome.status, 2) << reason;
    EXPECT_THAT(outcome.errors.toStdString(), testing::HasSubstr(reason));
    EXPECT_EQ(outcome.errors.count('\n'), 1) << reason;
    EXPECT_EQ(outcome.output, "") << reason;
}

// The server stops once its parent is no longer the one named, so a wrong one would end it at once, as if
// stopped, with success: as when a wrapper names its own parent.
TEST(ServerOptions, AParentThatDidNotStartItIsRefused)
{
    const QTemporaryDir data;
    // The parent of this test is not the server's, which is the test itself.
    ExpectRefused(
        RunServer({"--data-dir", data.path(), "--port", "0", "--parent", QString::number(getppid())}),
        "--parent");
}

// Else the operator would learn of it only from the log, once players ask for passwords and are told
// that they were sent.
TEST(ServerOptions, AMailProgramThatIsNotThereIsRefusedAtStart)
{
    const QTemporaryDir data;
    QFile text(data.filePath("not a program"));
    // Created without the right to execute, so it reads like a script but cannot be run. The cases
    // are a missing path, this text, a folder, a bare name that is not on the PATH and an empty
    // name.
    ASSERT_TRUE(text.open(QFile::WriteOnly));
    text.write("#!/bin/sh\n");
    text.close();
    for (const QString& program : {data.filePath("no-such-sendmail"), text.fileName(), data.path(),
                                   QString("no-such-sendmail"), QString()}) {
        SCOPED_TRACE(program.toStdString());
        ExpectRefused(RunServer({"--data-dir", data.path(), "--port", "0", "--sendmail", program}),
                      "--sendmail");
    }
    // As the mail program is started: a bare name is looked up on the PATH.
    EXPECT_NO_THROW(ServerProcess({"--sendmail", "sh"}));
}

/// The server in a folder of its own on a small disk, which only it and this shell see. The shell takes
/// the commands start, kill, fill and free, and answers each with "done" and its name.
class ServerOnASmallDisk : public testing::Test
{
protected:
    // $1 is the mount point and $2 the program, which runs in the background with its errors in
    // the same stream. kill waits until the process is gone, so that the next start does not find
    // its data directory in use; fill writes zeros until the 4 MB are used up, and the error that
    // ends it is not shown.
    static constexpr const char* SHELL = R"(
        mount -t tmpfs -o size=4m tmpfs "$1" || exit 3
        while read -r command; do
            case $command in
            start) "$2" --port 0 --data-dir "$1/data" 2>&1 & server=$! ;;
            kill) kill -9 "$server"; wait "$server" ;;
            fill) cat /dev/zero >"$1/filler" 2>/dev/null ;;
            free) rm -f "$1/filler" ;;
            esac
            echo "done $command"
        done)";

    ServerOnASmallDisk()
    {
        std::signal(SIGPIPE, SIG_IGN);
        _shell.setProcessChannelMode(QProcess::MergedChannels);
        // unshare makes this user root in namespaces of its own, which allows the mount without
        // real root rights. The disk is out of this process's sight, so the tests go by the
        // server's replies and not by its database file. The sh after the script becomes $0.
        _shell.start("unshare", {"--user", "--map-root-user", "--mount", "sh", "-c", SHELL, "sh",
                                 _mountPoint.path(), ServerProcess::ProgramPath()});
    }

    // Also after a test that stopped halfway: the server outlives the shell.
    ~ServerOnASmallDisk() override
    {
        _shell.write("kill\n");
        _shell.closeWriteChannel();
        if (!_shell.waitForFinished(5000))
            _shell.kill();
    }

    /// What the shell and the server printed until the command was done. After start, also the line
    /// with which the server comes up or fails, and the port that it then listens on.
    QByteArrayList Run(const QByteArray& command)
    {
        _shell.write(command + "\n");
        QByteArrayList lines;
        // start needs two signs, as the shell answers at once and does not wait for the server to
        // listen.
        const auto ended = [&] {
            return lines.contains("done " + command) &&
                   (command != "start" || std::ranges::any_of(lines, [](const QByteArray& line) {
                        return line.startsWith("Listening on ") || line.startsWith("zintari-server:");
                    }));
        };
        for (const QDeadlineTimer patience(10s); !ended() && !patience.hasExpired();) {
            if (_shell.canReadLine() || _shell.waitForReadyRead(100))
                while (_shell.canReadLine())
                    lines.append(_shell.readLine().trimmed());
            if (_shell.state() == QProcess::NotRunning)
                break;
        }
        for (const QByteArray& line : lines) {
            // The prefix is 13 characters long; what follows is a URL with the port that the
            // system chose for --port 0. A new start may get another port, hence the update.
            if (line.startsWith("Listening on "))
                _port = QUrl::fromEncoded(line.sliced(13)).port();
        }
        return lines;
    }

    template <typename TRequest>
    typename TRequest::ResultType Post(const TRequest& request) const
    {
        using TResult = typename TRequest::ResultType;
        const auto reply = httplib::Client("127.0.0.1", _port)
                               .Post(std::string("/") + TRequest::PATH,
                                     EncodeForm(WriteJson(request)).toStdString(), FORM_CONTENT_TYPE);
        return reply ? ReadJson<TResult>(QByteArray::fromStdString(reply->body)).value_or(TResult{})
                     : TResult{};
    }

    bool Submit(const User& user, int score) const
    {
        return Post(SubmitScoreRequest{
                        {140, user}, Gametype::TILE, score, QuorvanUtils::GenerateHash(user, score)})
            .success;
    }

    int Highscore(const User& user) const
    {
        return Post(GetHighscoreRequest{{140, user}, Gametype::TILE}).highscore;
    }

    // Declared before the shell, so that it is removed after the shell has gone.
    QTemporaryDir _mountPoint;
    QProcess _shell;
    int _port = 0;
};

TEST_F(ServerOnASmallDisk, StartsAgainWhenFullAfterAKillAndTakesWritesOnceThereIsRoom)
{
    if (!_shell.waitForStarted() || Run("free").isEmpty())
        GTEST_SKIP() << "no disk of its own for the server here: " << _shell.readAll().toStdString();
    Run("start");
    const RegisterResult registered = Post(
        RegisterRequest{{140, User{.username = "Anna", .email = "anna@example.org", .password = PASSWORD}}});
    User anna = registered.user.value_or(User{});
    anna.token = registered.token;
    for (int score = 1; score <= 20; ++score)
        ASSERT_TRUE(Submit(anna, score));

    // The kill leaves no chance to close the database, and the disk is filled before the start, so
    // the server has to open what was left behind without room to write.
    Run("kill");
    Run("fill");
    const QByteArrayList started = Run("start");
    EXPECT_TRUE(std::ranges::any_of(started, [](const QByteArray& line) {
        return line.startsWith("Listening on ");
    })) << started.join('\n').toStdString();
    EXPECT_EQ(Highscore(anna), 20);
    EXPECT_FALSE(Submit(anna, 21));

    Run("free");
    EXPECT_TRUE(Submit(anna, 22));
    EXPECT_EQ(Highscore(anna), 22);
    Run("kill");
}

TEST_F(ServerOnASmallDisk, WhileTheDiskIsFullAWriteIsRefusedWithATryAgainAndReadsGoOn)
{
    if (!_shell.waitForStarted() || Run("free").isEmpty())
        GTEST_SKIP() << "no disk of its own for the server here: " << _shell.readAll().toStdString();
    const QByteArrayList started = Run("start");
    EXPECT_TRUE(std::ranges::any_of(started, [](const QByteArray& line) {
        return line.contains("kB free for");
    })) << started.join('\n').toStdString();
    const User form{.username = "Anna", .email = "anna@example.org", .password = PASSWORD};
    const RegisterResult registered = Post(RegisterRequest{{140, form}});
    User anna = registered.user.value_or(User{});
    anna.token = registered.token;
    ASSERT_TRUE(Submit(anna, 1));
    Run("fill");
    const auto scoreSubmitted =
        Post(SubmitScoreRequest{{140, anna}, Gametype::TILE, 2, QuorvanUtils::GenerateHash(anna, 2)});
    EXPECT_TRUE(Refused(scoreSubmitted, Refusals::DISK_FULL));
    // Signing in with the password is refused on a full disk, signing in with the token below is
    // not: that has to get by without room to write, as does reading the highscore.
    EXPECT_TRUE(Refused(Post(LoginRequest{{140, User{.email = form.email, .password = PASSWORD}}}),
                        Refusals::DISK_FULL));
    EXPECT_TRUE(
        Refused(Post(RegisterRequest{
                    {140, User{.username = "Bert", .email = "bert@example.org", .password = PASSWORD}}}),
                Refusals::DISK_FULL));
    EXPECT_TRUE(Post(LoginRequest{{140, User{.id = anna.id, .token = anna.token}}}).success);
    EXPECT_EQ(Highscore(anna), 1);

    Run("free");
    // The login that was refused above, on the same running server: once there is room again, it
    // must work without a restart.
    EXPECT_TRUE(Post(LoginRequest{{140, User{.email = form.email, .password = PASSWORD}}}).success);
    EXPECT_TRUE(Submit(anna, 3));
    EXPECT_EQ(Highscore(anna), 3);
    Run("kill");
}

} // namespace

} // namespace zintari::server
