#pragma once

#include <cstddef>
#include <functional>

namespace engine {

// Calls work(0) to work(count - 1), spread over the processor's cores, and returns when all are done.
// The work must not throw, log or touch the app's static state.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace engine
