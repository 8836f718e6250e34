/*
 * Measures what one job costs in an update pass as the number of jobs grows, and checks that the
 * passes allocate nothing. The replaced operator new counts allocations, and MeasurePasses reads
 * the count before and after its passes. The floor is the same measurement with 100 jobs, so the
 * ratio shows whether a job gets dearer among many.
 */
#include <cstdlib>
#include <new>

#include "animation/tween/update_service.h"
#include "bench/harness/floors.h"
#include "bench/harness/stage.h"
#include "engine/base/format.h"
#include "engine/scene/world.h"

namespace {
// One count per thread, so allocations made by other threads do not disturb the result.
thread_local std::size_t allocations = 0;
}

// The whole program's, so that allocations can be counted.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    // malloc may return null for a size of 0, which would be mistaken for a lack of memory.
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1))) return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

namespace bench {
namespace {

using Varnolt::Util::UpdateService;

constexpr int kFewJobs = 100, kStepsTimed = 50'000, kSamples = 100;

struct EndlessJob : Varnolt::Util::IUpdateJob {
    bool Advance() override { return ++steps > 0; }

    std::int64_t steps = 0;
};

struct PassCost {
    double nanosecondsPerJob;
    std::size_t allocations;
};

PassCost MeasurePasses(int jobs) {
    Stage stage{engine::Catalog()};
    for (int i = 0; i < jobs; ++i) UpdateService::AddJob(std::make_shared<EndlessJob>());
    // The first pass makes room for the keys.
    stage.Frame();

    auto& world = engine::Static<engine::World>();
    std::size_t allocated = 0;
    const auto passes = [&] {
        const std::size_t before = allocations;
        // The steps stay at 50,000 whatever the number of jobs: 500 passes for 100 jobs, 5 for
        // 10,000. A new number of jobs must divide 50,000, or the cost per job comes out wrong.
        for (int i = 0; i < kStepsTimed / jobs; ++i) world.RunUpdate();
        // Added up over all samples, so a single allocation in any of them fails the benchmark.
        allocated += allocations - before;
    };
    // The fastest of many: the work is always the same, so whatever is slower was interrupted.
    double milliseconds = Milliseconds(passes);
    for (int i = 1; i < kSamples; ++i) milliseconds = std::min(milliseconds, Milliseconds(passes));
    // From milliseconds to nanoseconds per step: 1 ms for 50,000 steps is 20 ns.
    return {milliseconds * 1e6 / kStepsTimed, allocated};
}

const Floor kJobAmongFew("a job among 100", "ns", [] { return MeasurePasses(kFewJobs).nanosecondsPerJob; });

void JobRunnerPass(benchmark::State& state) {
    PassCost cost{};
    for (auto _ : state) cost = MeasurePasses(static_cast<int>(state.range(0)));
    Compare(state, kJobAmongFew, 2, cost.nanosecondsPerJob);
    if (cost.allocations > 0) state.SkipWithError(engine::Format("{} allocations", cost.allocations).c_str());
}
BENCHMARK(JobRunnerPass)->Arg(kFewJobs)->Arg(1'000)->Arg(10'000)->Iterations(1);

}  // namespace
}  // namespace bench
