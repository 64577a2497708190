#pragma once

#include <httplib.h>

#include <QThread>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace zintari::server {

/// A thread for each connection, where the library's own pool has a fixed handful. Threads once started
/// stay, and a few are started ahead for a crowd. The thread that became free last serves the next
/// connection: one client after another is then served by the same thread with its memory still at
/// hand, where the thread that has waited longest would be a cold one each time.
class ConnectionThreads : public httplib::TaskQueue
{
public:
    /// Returns once `ready` threads wait for work. Never more than `most` threads run.
    ConnectionThreads(int ready, int most, uint stackBytes);
    ~ConnectionThreads() override;
    Q_DISABLE_COPY_MOVE(ConnectionThreads)

    /// Waits while all of the most threads are busy.
    void enqueue(std::function<void()> serve) override;

    /// Returns once the work given so far is done, and ends the threads.
    void shutdown() override;

    /// How many threads wait for work now.
    [[nodiscard]] int waiting();

private:
    struct Worker
    {
        std::unique_ptr<QThread> thread;
        std::condition_variable woken;
        std::function<void()> work;
    };

    Worker& StartWorker(std::function<void()> work);
    void Serve(Worker& worker);

    const int _most;
    const uint _stackBytes;
    std::mutex _mutex;
    std::condition_variable _freed;
    std::deque<Worker> _workers;
    std::vector<Worker*> _free; ///< the latest to become free last
    bool _stopping = false;
};

} // namespace zintari::server
