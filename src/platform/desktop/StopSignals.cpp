#include "platform/desktop/StopSignals.h"

#include <QtGlobal>

#include <array>
#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace zintari {

namespace {

constexpr std::array STOP_SIGNALS{SIGTERM, SIGINT, SIGHUP};

/// The read and the write end. Written from the signal handler, which may do little else.
std::array<int, 2> pipeEnds{-1, -1};

void WriteSignal(int signal)
{
    const int savedErrno = errno;
    const auto number = static_cast<unsigned char>(signal);
    // A full pipe already holds a stop that is still to be read.
    [[maybe_unused]] const ssize_t written = write(pipeEnds[1], &number, 1);
    errno = savedErrno;
}

void SetHandler(void (*handler)(int))
{
    struct sigaction action
    {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : STOP_SIGNALS)
        sigaction(signal, &action, nullptr);
}

} // namespace

StopSignals::StopSignals(std::function<void()> onStop) : _onStop(std::move(onStop))
{
    Q_ASSERT(pipeEnds[0] < 0);
    if (pipe2(pipeEnds.data(), O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::runtime_error("cannot make a pipe for the stop signals");
    _notifier = std::make_unique<QSocketNotifier>(pipeEnds[0], QSocketNotifier::Read);
    QObject::connect(_notifier.get(), &QSocketNotifier::activated, [this] { Read(); });
    SetHandler(WriteSignal);
}

StopSignals::~StopSignals()
{
    SetHandler(SIG_DFL);
    _notifier.reset();
    for (int& end : pipeEnds)
        close(std::exchange(end, -1));
}

void StopSignals::Read()
{
    unsigned char number = 0;
    bool received = false;
    while (read(pipeEnds[0], &number, 1) == 1)
        received = true;
    if (received)
        _onStop();
}

} // namespace zintari
