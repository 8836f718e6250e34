/*
 * Spreads indexed calls over the calling thread and its helpers, which draw indices from one
 * atomic counter; a failure is kept under its own index, so the messages come out in index order
 * whichever thread failed first.
 */
#include "bake/base/parallel.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "bake/base/error.h"

namespace bake {

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::vector<std::string> failures(count);
    std::atomic<std::size_t> next = 0;
    const auto drain = [&] {
        for (std::size_t i = next++; i < count; i = next++) {
            try {
                work(i);
            } catch (const std::exception& error) {
                failures[i] = error.what();
            }
        }
    };
    std::vector<std::jthread> workers;
    // The caller drains too, hence the + 1: a count of 3 on 8 cores starts two helpers.
    while (workers.size() + 1 < std::min<std::size_t>(count, std::thread::hardware_concurrency())) {
        workers.emplace_back(drain);
    }
    drain();
    // Destroying a jthread joins it, so the failures are read only once no helper can still write
    // to them.
    workers.clear();

    std::erase(failures, "");
    if (!failures.empty()) throw Error("{}", fmt::join(failures, "\n"));
}

}  // namespace bake
