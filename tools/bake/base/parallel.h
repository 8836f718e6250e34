#pragma once

#include <cstddef>
#include <functional>

namespace bake {

// Runs work(0) to work(count - 1) on all cores. Every one runs; their failures are then thrown as one Error.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace bake
