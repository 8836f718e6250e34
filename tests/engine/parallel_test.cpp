#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/base/parallel.h"

using namespace engine;

namespace {

// Every index is done once, by calls one after another, at once from two threads, and from inside another call's
// work, which must finish even when every helping thread is taken.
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

}  // namespace
