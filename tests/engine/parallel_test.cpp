#include <gtest/gtest.h>
#include <sched.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/parallel.h"

using namespace engine;

namespace {

// Whether the condition came true within a few seconds.
template <class Condition>
bool Within(Condition condition) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    return true;
}

// Every index is done once, by calls one after another, at once from two threads, and from inside another call's
// work, which must finish even when every waiting thread is taken.
TEST(Parallel, DoesEachIndexOnceHoweverTheCallsNest) {
    constexpr std::size_t kOuter = 64, kInner = 50;
    for (int round = 0; round < 3; ++round) {
        std::vector<std::atomic<int>> done(kOuter * kInner);
        const auto nested = [&] {
            ParallelFor(kOuter,
                        [&](std::size_t i) { ParallelFor(kInner, [&](std::size_t j) { ++done[i * kInner + j]; }); });
        };
        std::jthread other(nested);
        nested();
        other.join();
        for (std::size_t i = 0; i < done.size(); ++i) ASSERT_EQ(done[i], 2) << i;
    }
    int ran = 0;
    ParallelFor(1, [&](std::size_t) { ++ran; });
    ParallelFor(0, [&](std::size_t) { ++ran; });
    EXPECT_EQ(ran, 1);
}

// Whichever thread's turn throws, and if the caller's and a worker's throw together, one exception reaches the caller
// once every thread has left the call, and no turn starts after the throw but those that each thread had begun taking.
// The throwing turns wait until another thread is at a turn of the call, and every other turn waits for the throw.
// The bound leaves room for a thrower that the system holds up between saying it throws and throwing.
TEST(Parallel, AThrowOnAnyThreadStopsTheCallAndReachesTheCallerOnce) {
    if (ParallelWorkers() == 0) GTEST_SKIP() << "there is one core to run on";
    struct Case {
        bool callerThrows, workerThrows;
    };
    for (const Case throwing : {Case{true, false}, Case{false, true}, Case{true, true}}) {
        const bool callerThrows = throwing.callerThrows, workerThrows = throwing.workerThrows;
        SCOPED_TRACE(std::string(callerThrows ? "the caller" : "") + (workerThrows ? " a worker" : ""));
        const std::thread::id caller = std::this_thread::get_id();
        std::atomic<int> started = 0, startedAfterThrow = 0, running = 0, runningAfterReturn = 0;
        std::atomic<bool> callerThrew = false, workerThrew = false, workerJoined = false, thrown = false;
        const auto work = [&](std::size_t) {
            ++running;
            if (thrown) ++startedAfterThrow;
            ++started;
            const bool onCaller = std::this_thread::get_id() == caller;
            if (!onCaller) workerJoined = true;
            const bool throws =
                onCaller ? callerThrows && !callerThrew.exchange(true) : workerThrows && !workerThrew.exchange(true);
            if (throws) {
                EXPECT_TRUE(Within([&] { return started >= 2 && (!onCaller || workerJoined); }));
                thrown = true;
                --running;
                throw std::runtime_error(onCaller ? "caller" : "worker");
            }
            EXPECT_TRUE(Within([&] { return thrown.load(); }));
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            --running;
        };
        std::string caught;
        try {
            ParallelFor(300, work);
        } catch (const std::runtime_error& error) {
            caught = error.what();
            runningAfterReturn = running.load();
        }
        const bool expected = (callerThrows && caught == "caller") || (workerThrows && caught == "worker");
        EXPECT_TRUE(expected) << caught;
        EXPECT_LE(startedAfterThrow, 2 * (ParallelWorkers() + 1));
        EXPECT_EQ(runningAfterReturn, 0);
    }
    // The workers serve the next call as before.
    std::vector<std::atomic<int>> done(200);
    ParallelFor(done.size(), [&](std::size_t i) { ++done[i]; });
    for (std::size_t i = 0; i < done.size(); ++i) ASSERT_EQ(done[i], 1) << i;
}

// A process that may run on two cores gets one worker. It is a process of its own, whose pool has not started yet.
TEST(ParallelDeathTest, TheWorkersAreAsManyAsTheCoresThatTheProcessMayRunOn) {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    if (CPU_COUNT(&allowed) < 2) GTEST_SKIP() << "there is one core to run on";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto threadsOnTwoCores = [allowed] {
        cpu_set_t two;
        CPU_ZERO(&two);
        for (int core = 0, chosen = 0; chosen < 2; ++core) {
            if (CPU_ISSET(core, &allowed)) {
                CPU_SET(core, &two);
                ++chosen;
            }
        }
        if (sched_setaffinity(0, sizeof two, &two) != 0) std::exit(100);
        std::mutex mutex;
        std::set<std::thread::id> threads;
        ParallelFor(100, [&](std::size_t) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            const std::scoped_lock lock(mutex);
            threads.insert(std::this_thread::get_id());
        });
        std::exit(static_cast<int>(threads.size() * 10 + ParallelWorkers()));
    };
    EXPECT_EXIT(threadsOnTwoCores(), testing::ExitedWithCode(21), "");
}

}  // namespace
