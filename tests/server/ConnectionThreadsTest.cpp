/*
 * Checks how a pool of connection threads hands out its tasks. One test sends a hundred short
 * tasks one after another and collects the ids of the threads that ran them. The other holds its
 * tasks on a shared future, so that the pool fills up, and then releases them all to see that none
 * is lost.
 */
#include "server/http/ConnectionThreads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <set>
#include <thread>

namespace zintari::server {

namespace {

constexpr uint STACK_BYTES = 1024 * 1024;

TEST(ConnectionThreads, OneClientAfterAnotherIsServedByTheThreadThatBecameFreeLast)
{
    constexpr int READY = 16;
    ConnectionThreads threads(READY, 64, STACK_BYTES);
    std::set<std::thread::id> serving;
    for (int connection = 0; connection < 100; ++connection) {
        std::promise<std::thread::id> served;
        threads.enqueue([&served] { served.set_value(std::this_thread::get_id()); });
        serving.insert(served.get_future().get());
        // The next client comes once the thread has counted itself free again; how soon that is, is
        // up to the scheduler.
        while (threads.waiting() < READY)
            std::this_thread::yield();
    }
    EXPECT_EQ(serving.size(), 1U);
}

TEST(ConnectionThreads, ACrowdGetsAThreadEachUpToTheMostAndTheRestWait)
{
    constexpr int MOST = 24;
    ConnectionThreads threads(4, MOST, STACK_BYTES);
    std::atomic<int> running = 0;
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    std::atomic<int> done = 0;
    // A thread of its own, so that the test can still count and release if enqueue blocks while 24
    // tasks hold their threads.
    std::jthread crowd([&] {
        for (int connection = 0; connection < MOST + 8; ++connection) {
            threads.enqueue([&] {
                ++running;
                released.wait();
                --running;
                ++done;
            });
        }
    });
    while (running < MOST)
        std::this_thread::yield();
    // Time for a 25th task to show itself, since the loop above already ends at 24.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(running, MOST) << "more than the most at once";
    release.set_value();
    crowd.join();
    threads.shutdown();
    EXPECT_EQ(done, MOST + 8);
}

} // namespace

} // namespace zintari::server
