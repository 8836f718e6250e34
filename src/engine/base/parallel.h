#pragma once

#include <cstddef>
#include <functional>

namespace engine {

// Game code and the engine's state belong to the main thread. ParallelFor's work runs on the pool's threads as well as
// on the caller's, so it must not log, touch the app's static state or change what another index reads; answers that
// must reach the game go back through MainThread.

// Calls work(0) to work(count - 1), spread over the calling thread and up to ParallelWorkers() others, and returns when
// every turn that started is done. A call made inside another call's work finishes even when every worker is busy.
// When a turn throws, on whichever thread, no further turn starts, and once the other threads have left the call the
// caller gets that exception; should several throw at once, it gets one of them.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

// How many threads besides the caller's may share a call: one for each core that the process may run on, less the
// caller's own, and no more than seven.
std::size_t ParallelWorkers();

}  // namespace engine
