#pragma once

#include <QSocketNotifier>

#include <functional>
#include <memory>

namespace zintari {

/// Turns SIGTERM, SIGINT and SIGHUP (the desktop's log-out among them) into a call on the event loop, so
/// that the app closes as it does when the player quits. The signal handler only writes the signal's
/// number into a pipe; the notifier reads it outside the handler. Only one may exist at a time.
class StopSignals
{
public:
    explicit StopSignals(std::function<void()> onStop);
    /// Gives the three signals their default action back.
    ~StopSignals();
    Q_DISABLE_COPY_MOVE(StopSignals)

private:
    void Read();

    std::function<void()> _onStop;
    std::unique_ptr<QSocketNotifier> _notifier;
};

} // namespace zintari
