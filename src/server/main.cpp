#include "BuildSettings.h"
#include "server/Api.h"
#include "server/Options.h"
#include "server/http/HttpServer.h"

#include <QCoreApplication>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <future>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

using namespace zintari;
using namespace zintari::server;

namespace {

constexpr int EXIT_USAGE = 2;

/// Call before any thread starts: they inherit the mask, which leaves the signals to sigwait.
sigset_t BlockStopSignals()
{
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    return stopSignals;
}

// Until a stop signal comes or, where the server has a parent to outlive, that parent has ended.
void WaitForStop(const sigset_t& stopSignals, int parent)
{
    if (parent == 0) {
        int received = 0;
        sigwait(&stopSignals, &received);
        return;
    }
    constexpr timespec PARENT_CHECK_INTERVAL{.tv_sec = 0, .tv_nsec = 250'000'000};
    while (getppid() == parent) {
        if (sigtimedwait(&stopSignals, nullptr, &PARENT_CHECK_INTERVAL) > 0)
            return;
    }
}

/// A service manager commonly gives a program only 1024 descriptors to begin with, and each connection
/// takes two: its socket, and the wake-up of the thread that serves it. Out of descriptors, the thread
/// cannot start and the program aborts.
void RaiseDescriptorLimit()
{
    constexpr rlim_t NEEDED = 4096;
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= NEEDED)
        return;
    limit.rlim_cur = std::min(limit.rlim_max, NEEDED);
    setrlimit(RLIMIT_NOFILE, &limit);
    if (limit.rlim_cur < NEEDED)
        std::fprintf(stderr,
                     "zintari-server: only %llu descriptors allowed; a crowd of connections may fail.\n",
                     static_cast<unsigned long long>(limit.rlim_cur));
}

/// Scores and sign-ins need a little room each; once it has run out, they are refused until there is
/// some again. Told at start, so that it can be made in time.
void WarnOfLittleRoom(const QString& dataDir)
{
    constexpr unsigned long long LITTLE_ROOM = 64ULL << 20;
    struct statvfs disk
    {};
    if (statvfs(qPrintable(dataDir), &disk) != 0)
        return;
    const unsigned long long room = static_cast<unsigned long long>(disk.f_bavail) * disk.f_frsize;
    if (room < LITTLE_ROOM)
        std::fprintf(
            stderr,
            "zintari-server warning: only %llu kB free for %s; when it is full, nothing can be saved.\n",
            room >> 10, qUtf8Printable(dataDir));
}

void Serve(const Options& options)
{
    RaiseDescriptorLimit();
    const sigset_t stopSignals = BlockStopSignals();
    // The data holds addresses and password hashes.
    umask(S_IRWXG | S_IRWXO);

    const Api api(options);
    WarnOfLittleRoom(options.dataDir);
    HttpServer server(api, options);
    auto serving = std::async(std::launch::async, [&server] {
        const bool stoppedOnRequest = server.Run();
        if (!stoppedOnRequest)
            kill(getpid(), SIGTERM);
        return stoppedOnRequest;
    });
    std::printf("Listening on %s\n", qUtf8Printable(server.url()));
    std::fflush(stdout);

    WaitForStop(stopSignals, options.parent);
    server.Stop();
    if (!serving.get())
        throw std::runtime_error("cannot accept connections any more");
}

} // namespace

int main(int argc, char* argv[])
{
    const QCoreApplication application(argc, argv);
    try {
        const Options options = Options::Parse(QCoreApplication::arguments());
        switch (options.action) {
        case Options::Action::ShowHelp:
            std::fputs(qUtf8Printable(Options::HelpText()), stdout);
            break;
        case Options::Action::ShowVersion:
            std::printf("zintari-server %s\n", BuildSettings::VERSION);
            break;
        case Options::Action::Serve:
            Serve(options);
            break;
        }
        return EXIT_SUCCESS;
    } catch (const std::invalid_argument& badOption) {
        std::fprintf(stderr, "zintari-server: %s See --help.\n", badOption.what());
        return EXIT_USAGE;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "zintari-server: %s\n", failure.what());
        return EXIT_FAILURE;
    }
}
