#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/base/parallel.h"

using namespace engine;

namespace {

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

// What the calling thread's own turn throws reaches the caller once the other threads have left the call, which starts
// no further turns, and they serve the next call as before.
TEST(Parallel, AThrowOfTheCallersOwnTurnReachesItAndLeavesTheWorkersWhole) {
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<int> doneByOthers = 0;
    const auto work = [&](std::size_t) {
        if (std::this_thread::get_id() == caller) throw std::runtime_error("caller's turn");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ++doneByOthers;
    };
    EXPECT_THROW(ParallelFor(64, work), std::runtime_error);
    // No other thread is still at the call's work once it has returned.
    const int doneWhenThrown = doneByOthers;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(doneByOthers, doneWhenThrown);
    std::vector<std::atomic<int>> done(200);
    ParallelFor(done.size(), [&](std::size_t i) { ++done[i]; });
    for (std::size_t i = 0; i < done.size(); ++i) ASSERT_EQ(done[i], 1) << i;
}

}  // namespace
