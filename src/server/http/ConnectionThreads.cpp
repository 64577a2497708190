/*
 * Gives each connection's work to a free thread, or starts one while fewer than the most exist.
 * One mutex guards the workers, the free list and the stopping flag. Serve runs the work unlocked,
 * then puts its worker back on the list and signals _freed, on which the constructor, enqueue and
 * shutdown wait.
 */
#include "server/http/ConnectionThreads.h"

namespace zintari::server {

ConnectionThreads::ConnectionThreads(int ready, int most, uint stackBytes)
    : _most(most), _stackBytes(stackBytes)
{
    std::unique_lock lock(_mutex);
    for (int thread = 0; thread < ready; ++thread)
        StartWorker({});
    _freed.wait(lock, [&] { return std::ssize(_free) == ready; });
}

ConnectionThreads::~ConnectionThreads()
{
    // This class's own, as the destructor calls it.
    ConnectionThreads::shutdown();
}

void ConnectionThreads::enqueue(std::function<void()> serve)
{
    std::unique_lock lock(_mutex);
    _freed.wait(lock, [&] { return !_free.empty() || std::ssize(_workers) < _most; });
    if (_free.empty()) {
        StartWorker(std::move(serve));
        return;
    }
    Worker& worker = *_free.back();
    _free.pop_back();
    worker.work = std::move(serve);
    lock.unlock();
    worker.woken.notify_one();
}

void ConnectionThreads::shutdown()
{
    {
        std::unique_lock lock(_mutex);
        // All workers being free means that no work is left. A second call, as from the
        // destructor, finds both lists empty and passes straight through.
        _freed.wait(lock, [&] { return _free.size() == _workers.size(); });
        _stopping = true;
    }
    for (Worker& worker : _workers)
        worker.woken.notify_one();
    // The mutex is not held here, because each thread needs it to leave its wait. The workers may
    // be cleared only after their threads have ended.
    for (Worker& worker : _workers)
        worker.thread->wait();
    const std::scoped_lock lock(_mutex);
    _workers.clear();
    _free.clear();
}

int ConnectionThreads::waiting()
{
    const std::scoped_lock lock(_mutex);
    return static_cast<int>(_free.size());
}

ConnectionThreads::Worker& ConnectionThreads::StartWorker(std::function<void()> work)
{
    // Growing a deque at its end leaves its elements in place, so the references held by threads
    // and the pointers in _free stay valid.
    Worker& worker = _workers.emplace_back();
    worker.work = std::move(work);
    worker.thread.reset(QThread::create([this, &worker] { Serve(worker); }));
    worker.thread->setStackSize(_stackBytes);
    worker.thread->start();
    return worker;
}

void ConnectionThreads::Serve(Worker& worker)
{
    std::unique_lock lock(_mutex);
    for (;;) {
        if (worker.work) {
            const std::function<void()> work = std::exchange(worker.work, {});
            lock.unlock();
            work();
            lock.lock();
        }
        _free.push_back(&worker);
        _freed.notify_all();
        worker.woken.wait(lock, [&] { return worker.work || _stopping; });
        if (!worker.work)
            return;
    }
}

} // namespace zintari::server
