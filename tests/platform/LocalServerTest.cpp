#include "platform/desktop/LocalServer.h"
#include "platform/HttpClient.h"
#include "support/Warnings.h"
#include "support/harness/ServerProcess.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gmock/gmock.h>
#include <httplib.h>

#include <csignal>
#include <netinet/in.h>
#include <sys/socket.h>

namespace zintari {

namespace {

using namespace std::chrono_literals;

bool Ends(pid_t process, std::chrono::milliseconds within)
{
    const QString stat = QString("/proc/%1/stat").arg(process);
    for (const QDeadlineTimer deadline(within); !deadline.hasExpired(); QThread::msleep(50)) {
        QFile file(stat);
        // A process that has ended but was not yet reaped is a zombie, with state Z.
        if (!file.open(QFile::ReadOnly) || file.readAll().split(' ').value(2) == "Z")
            return true;
    }
    return false;
}

QString Script(const QTemporaryDir& folder, const QString& name, const QByteArray& body)
{
    QFile file(folder.filePath(name));
    file.open(QFile::WriteOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    file.write("#!/bin/sh\n" + body + '\n');
    return file.fileName();
}

TEST(LocalServerTest, SaysWhyItDidNotStart)
{
    const QTemporaryDir data;
    const std::pair<QString, const char*> cases[] = {
        {data.filePath("no-such-program"), "cannot be started"},
        {Script(data, "fails", "exit 1"), "ended at once"},
        {Script(data, "hangs", "exec sleep 10"), "did not answer in time"},
    };
    for (const auto& [program, reason] : cases) {
        LocalServer server(program, data.path());
        try {
            server.Start(300ms);
            ADD_FAILURE() << program.toStdString();
        } catch (const std::runtime_error& failure) {
            EXPECT_THAT(failure.what(), testing::HasSubstr(reason));
        }
    }
}

TEST(LocalServerTest, KeepsItsDataAndPortOverARestart)
{
    ServerProcess server;
    const QString url = server.url();
    EXPECT_THAT(url.toStdString(), testing::MatchesRegex("http://127\\.0\\.0\\.1:[0-9]+/"));
    server.Restart();
    EXPECT_EQ(server.url(), url);
    EXPECT_TRUE(server.Stop());
}

// The kernel's signal at a parent's death does not come when the parent dies before it was asked for,
// nor when the server was started by a program that did not ask for it at all.
TEST(LocalServerTest, TheServerStopsOnceItsParentHasGone)
{
    const QTemporaryDir data;
    QProcess parent;
    parent.start("sh", {"-c", R"("$0" --port 0 --data-dir "$1" --parent $$ >"$1.out" & echo $!; sleep 0.5)",
                        ServerProcess::ProgramPath(), data.path()});
    ASSERT_TRUE(parent.waitForFinished());
    const pid_t server = parent.readAllStandardOutput().trimmed().toInt();
    ASSERT_GT(server, 0);
    EXPECT_TRUE(Ends(server, 3s));
    QFile said(data.path() + ".out");
    said.open(QFile::ReadOnly);
    EXPECT_TRUE(said.readAll().startsWith("Listening on "));
    said.remove();
}

/// The status of a form sent to the server, or 0 when nothing answered in `patience`.
int StatusOf(const LocalServer& server, const httplib::Headers& headers = {},
             std::chrono::milliseconds patience = 5s)
{
    httplib::Client client("127.0.0.1", server.port());
    client.set_read_timeout(patience);
    const auto reply =
        client.Post("/api/user/login", headers, "json=%7B%7D", "application/x-www-form-urlencoded");
    return reply ? reply->status : 0;
}

TEST(LocalServerTest, AServerThatDiesIsStartedAgainAndTheNextRequestFindsIt)
{
    ServerProcess server;
    server.KeepRunning();
    ASSERT_EQ(StatusOf(server), 200);
    const CaughtWarnings warnings;
    for (int death = 0; death < 2; ++death) {
        const qint64 killed = server.processId();
        ASSERT_GT(killed, 0);
        kill(static_cast<pid_t>(killed), SIGKILL);
        // The port takes the request while the server is down; the server starts again only while
        // events are seen to.
        for (const QDeadlineTimer deadline(5s); !deadline.hasExpired() && StatusOf(server, {}, 100ms) != 200;)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        EXPECT_NE(server.processId(), killed);
        EXPECT_EQ(StatusOf(server), 200);
    }
    ASSERT_EQ(warnings.messages.size(), 2);
    EXPECT_THAT(warnings.messages[0].toStdString(), testing::HasSubstr("signal 9"));
    // A server that keeps dying is given longer to start again.
    EXPECT_THAT(warnings.messages[0].toStdString(), testing::HasSubstr("250 ms"));
    EXPECT_THAT(warnings.messages[1].toStdString(), testing::HasSubstr("500 ms"));

    // A server made to end on purpose stays ended.
    server.Kill();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 500);
    EXPECT_EQ(StatusOf(server, {}, 500ms), 0);
}

// Between a death of the server and its start again, no other program, such as one of another user of
// the machine, can take the port and read the key and the passwords that the app goes on sending there.
// A request sent meanwhile waits for the server that starts again.
TEST(LocalServerTest, ThePortStaysTheAppsWhileTheServerIsDown)
{
    const QTemporaryDir data;
    LocalServer server(ServerProcess::ProgramPath(), data.path());
    server.RequireKey();
    server.KeepRunning();
    server.Start(30s);
    const CaughtWarnings warnings;

    const qint64 killed = server.processId();
    ASSERT_GT(killed, 0);
    kill(static_cast<pid_t>(killed), SIGKILL);
    ASSERT_TRUE(Ends(static_cast<pid_t>(killed), 5s));
    const int other = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int on = 1;
    setsockopt(other, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{.sin_family = AF_INET,
                        .sin_port = htons(static_cast<uint16_t>(server.port())),
                        .sin_addr = {htonl(INADDR_LOOPBACK)},
                        .sin_zero = {}};
    // The last of a killed server's threads may still hold its sockets for a moment.
    bool taken = false;
    for (const QDeadlineTimer deadline(1s); !taken && !deadline.hasExpired(); QThread::msleep(20))
        taken = bind(other, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    EXPECT_FALSE(taken) << "another program took the port";
    close(other);

    const auto answered = [&server] {
        HttpClient app(QUrl(server.url()), server.key());
        std::optional<WebClient::Reply> reply;
        app.PostForm("api/user/login", "json=%7B%7D", [&](const WebClient::Reply& got) { reply = got; });
        for (const QDeadlineTimer deadline(5s); !deadline.hasExpired() && !reply;)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return reply && reply->failure == WebClient::Failure::None;
    };
    EXPECT_TRUE(answered());
    EXPECT_NE(server.processId(), killed);

    // A server stopped cleanly takes the socket down with it; the next start makes another.
    EXPECT_TRUE(server.Stop());
    server.Start(30s);
    EXPECT_TRUE(answered());
}

// Another user of the machine reaches a loopback port as well as the player does.
TEST(LocalServerTest, AServerGivenAKeyRefusesEveryRequestWithoutIt)
{
    const QTemporaryDir data;
    LocalServer server(ServerProcess::ProgramPath(), data.path());
    server.RequireKey();
    server.Start(30s);
    const QByteArray key = server.key();
    ASSERT_EQ(key.size(), 64);

    QFile commandLine(QString("/proc/%1/cmdline").arg(server.processId()));
    ASSERT_TRUE(commandLine.open(QFile::ReadOnly));
    EXPECT_FALSE(commandLine.readAll().contains(key));

    // The right key with its last digit changed.
    const std::string nearly = key.left(63).toStdString() + (key.endsWith('0') ? "1" : "0");
    const std::pair<httplib::Headers, int> cases[] = {
        {{}, 403},
        {{{"Authorization", "Bearer " + key.toStdString()}}, 200},
        {{{"Authorization", "Bearer " + nearly}}, 403},
        {{{"Authorization", key.toStdString()}}, 403},
        {{{"Authorization", "Bearer "}}, 403},
    };
    for (const auto& [headers, status] : cases)
        EXPECT_EQ(StatusOf(server, headers), status) << (headers.empty() ? "" : headers.begin()->second);

    // A second app has a key of its own.
    LocalServer other(ServerProcess::ProgramPath(), data.path());
    other.RequireKey();
    EXPECT_NE(other.key(), key);
}

TEST(LocalServerTest, AServerStartedWithoutAKeyAnswersEveryone)
{
    const ServerProcess server;
    EXPECT_EQ(StatusOf(server), 200);
}

} // namespace

} // namespace zintari
