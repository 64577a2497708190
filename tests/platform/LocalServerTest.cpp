#include "platform/desktop/LocalServer.h"
#include "support/harness/ServerProcess.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gmock/gmock.h>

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

} // namespace

} // namespace zintari
