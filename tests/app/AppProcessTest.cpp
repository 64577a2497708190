/*
 * Starts the real app as a child process on a temporary data folder and checks how it starts, ends
 * and shares that folder. AppProcess runs and stops the app, while Eventually, Appears and Held
 * watch the folder from outside for files and locks. The tests wait for such a sign before they
 * send a signal or start a second app, since the app gets ready in its own time. Exit codes,
 * released locks and the text on standard error then show the outcome.
 */
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gmock/gmock.h>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace zintari {

namespace {

using namespace std::chrono_literals;

constexpr const char* APP = ZINTARI_BINARY_DIR "/zintari";

/// The app in a window of the offscreen platform, its own server beside it.
class AppProcess
{
public:
    explicit AppProcess(const QString& dataDir, const QStringList& extraArguments = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("QT_QUICK_BACKEND", "software");
        // A test looks for an info message on standard error, which this rule lets through.
        environment.insert("QT_LOGGING_RULES", "zintari.app.info=true");
        _process.setProcessEnvironment(environment);
        _process.start(APP, QStringList{"--data-dir", dataDir} + extraArguments);
    }

    // A failed ASSERT leaves the test early, so the app may still run here and must not outlive
    // its folder.
    ~AppProcess()
    {
        if (_process.state() != QProcess::NotRunning) {
            _process.kill();
            _process.waitForFinished();
        }
    }
    Q_DISABLE_COPY_MOVE(AppProcess)

    QProcess& process() { return _process; }

    void Signal(int signal) const { kill(static_cast<pid_t>(_process.processId()), signal); }

    /// The exit code; -1 for a crash or when it did not end in time.
    int Ended(std::chrono::milliseconds within = 15s)
    {
        if (!_process.waitForFinished(int(within.count())) || _process.exitStatus() != QProcess::NormalExit)
            return -1;
        return _process.exitCode();
    }

private:
    QProcess _process;
};

// Tries the condition about every 20 ms until it holds or the time is up.
bool Eventually(const std::function<bool()>& condition, std::chrono::milliseconds within = 15s)
{
    for (const QDeadlineTimer deadline(within); !deadline.hasExpired(); QThread::msleep(20)) {
        if (condition())
            return true;
    }
    return false;
}

bool Appears(const QString& path)
{
    return Eventually([&] { return QFile::exists(path); });
}

/// Whether someone holds the lock on the file.
bool Held(const QString& path)
{
    // Without O_CREAT a missing file stays missing and counts as not held.
    const int descriptor = open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    // The lock belongs to this one opening of the file, so the attempt also fails against a lock
    // that the same process took through another. If it succeeds, the close below gives the lock
    // back.
    const bool held = flock(descriptor, LOCK_EX | LOCK_NB) != 0;
    close(descriptor);
    return held;
}

// Logging out of the desktop ends the app with SIGHUP or SIGTERM.
TEST(AppProcessTest, AStopSignalClosesTheAppAsAQuitDoes)
{
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        const QTemporaryDir data;
        AppProcess app(data.path());
        // The server's lock shows that both processes are up, so the signal meets a running app.
        ASSERT_TRUE(Eventually([&] { return Held(data.filePath("server/server.lock")); }));
        app.Signal(signal);
        // A signal that the app did not handle would kill it, and Ended would give -1.
        EXPECT_EQ(app.Ended(), 0);
        EXPECT_FALSE(Held(data.filePath("zintari.lock")));
        EXPECT_FALSE(Held(data.filePath("server/server.lock"))) << "the server was left behind";
    }
}

TEST(AppProcessTest, ASecondStartShowsTheRunningAppsWindowAndEnds)
{
    const QTemporaryDir data;
    AppProcess first(data.path());
    // The second app reaches the first through this socket, so it must exist before the second
    // starts.
    ASSERT_TRUE(Appears(data.filePath("zintari.socket")));
    AppProcess second(data.path());
    EXPECT_EQ(second.Ended(), 0);
    first.Signal(SIGTERM);
    EXPECT_EQ(first.Ended(), 0);
    // Read after the first app has ended, so its output is complete.
    EXPECT_TRUE(first.process().readAllStandardError().contains("Shown again at a second start."));
}

// An app that holds the folder but cannot be reached, such as one of an older version.
TEST(AppProcessTest, ASecondStartThatCannotReachTheAppSaysSoInAWindow)
{
    const QTemporaryDir data;
    // The test itself holds the lock and opens no socket, so the app finds the folder taken and
    // nobody to talk to.
    const int lock = open(QFile::encodeName(data.filePath("zintari.lock")).constData(),
                          O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_EQ(flock(lock, LOCK_EX | LOCK_NB), 0);
    AppProcess second(data.path());
    // Here -1 has to mean that the 3 seconds ran out; after a crash the exit code 1 expected below
    // could not come.
    EXPECT_EQ(second.Ended(3s), -1) << "it waits for the player to read its window";
    second.Signal(SIGTERM);
    EXPECT_EQ(second.Ended(), 1);
    EXPECT_TRUE(second.process().readAllStandardError().contains("open already"));
    close(lock);
}

TEST(AppProcessTest, ALockFileLeftBehindIsNoObstacle)
{
    const QTemporaryDir data;
    QFile left(data.filePath("zintari.lock"));
    ASSERT_TRUE(left.open(QFile::WriteOnly));
    // The process id is that of the running test, so the file names a live process on this host.
    // Nobody holds a lock on it, though, and that alone must decide.
    left.write(QByteArray::number(getpid()) + "\nzintari\n" + QSysInfo::machineHostName().toUtf8() + '\n');
    left.close();
    AppProcess app(data.path());
    // It starts its server once it holds the folder.
    EXPECT_TRUE(Eventually([&] { return Held(data.filePath("server/server.lock")); }));
    app.Signal(SIGTERM);
    EXPECT_EQ(app.Ended(), 0);
}

// On a small file system of its own, filled to the brim, where this user may mount one.
TEST(AppProcessTest, AFullDiskIsNoObstacleToTheLock)
{
    // A trial run of the same unshare options tells whether the real one can work.
    if (QProcess::execute("unshare", {"-rm", "true"}) != 0)
        GTEST_SKIP() << "no mount namespace for this user";
    const QTemporaryDir mountPoint;
    // The shell gets the app as $0 and the mount point as $1. The data folder is made before dd
    // fills the file system, and the log goes to the folder above the mount, where there is still
    // room. Exit code 90 means that the mount failed and 91 that the app was gone after two
    // seconds; otherwise the code is the app's own, 0 after a clean stop.
    const QString script = R"(
        mount -t tmpfs -o size=256k tmpfs "$1" || exit 90
        mkdir "$1/data"
        dd if=/dev/zero of="$1/fill" bs=4k 2>/dev/null
        QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software "$0" --data-dir "$1/data" 2>"$1/../log" &
        app=$!
        sleep 2
        kill -0 $app || exit 91
        kill -TERM $app
        wait $app)";
    QProcess shell;
    // The mount exists only in the namespace of this shell and goes away with it.
    shell.start("unshare", {"-rm", "sh", "-c", script, APP, mountPoint.path()});
    ASSERT_TRUE(shell.waitForFinished(30'000));
    EXPECT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();
}

} // namespace

} // namespace zintari
