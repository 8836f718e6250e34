#include "engine/base/parallel.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {
namespace {

// Eight threads with the caller's cover a phone's cores. The work that is spread is a frame's new letters and their
// pages, seldom more than a few dozen turns, and each worker holds font handles of its own, so more threads would cost
// memory for little time.
constexpr std::size_t kMostWorkers = 7;

// The cores that the process may run on, which may be fewer than the machine has.
std::size_t UsableCores() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (sched_getaffinity(0, sizeof cores, &cores) == 0) return static_cast<std::size_t>(CPU_COUNT(&cores));
    return std::thread::hardware_concurrency();
}

// Threads that wait to work on calls of ParallelFor. Starting a thread costs about a twentieth of a millisecond,
// and a frame that draws many new emoji would otherwise start dozens. The caller always works too, and waits only for
// those that have joined it, so a call made inside another call's work finishes even when every worker is busy.
class Workers {
public:
    Workers() : count(std::min(kMostWorkers, std::max<std::size_t>(UsableCores(), 1) - 1)) {}

    std::size_t Count() const { return count; }

    void Run(std::size_t turns, const std::function<void(std::size_t)>& work) {
        Call call{work, turns};
        std::size_t idle = 0;
        {
            const std::scoped_lock lock(mutex);
            if (threads.empty()) Start();
            calls.push_back(&call);
            idle = waiting;
        }
        // The caller takes one turn itself, so only the rest are worth waking a thread for.
        const std::size_t wanted = std::min(turns - 1, idle);
        if (wanted == idle) {
            wake.notify_all();
        } else {
            for (std::size_t i = 0; i < wanted; ++i) wake.notify_one();
        }
        // The workers hold the call until it is taken off the list, so it outlives their turns.
        call.TakeTurns();
        std::unique_lock lock(mutex);
        calls.remove(&call);
        finished.wait(lock, [&call] { return call.joined == 0; });
        if (call.failure) std::rethrow_exception(call.failure);
    }

    ~Workers() {
        {
            const std::scoped_lock lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        threads.clear();
    }

private:
    struct Call {
        const std::function<void(std::size_t)>& work;
        std::size_t count;
        std::atomic<std::size_t> next = 0;
        // Set by the first turn that throws, which alone writes the failure. The caller reads it once every thread
        // has left the call.
        std::atomic<bool> stopped = false;
        std::exception_ptr failure;
        int joined = 0;  // workers at its turns, under the mutex

        bool HasWork() const { return !stopped && next < count; }
        void TakeTurns() noexcept {
            while (!stopped.load(std::memory_order_acquire)) {
                const std::size_t i = next++;
                if (i >= count) return;
                try {
                    work(i);
                } catch (...) {
                    if (!stopped.exchange(true)) failure = std::current_exception();
                    return;
                }
            }
        }
    };

    void Start() {
        for (std::size_t i = 0; i < count; ++i) threads.emplace_back([this] { Serve(); });
    }

    void Serve() {
        std::unique_lock lock(mutex);
        while (true) {
            Call* call = nullptr;
            ++waiting;
            wake.wait(lock, [&] {
                const auto open = std::ranges::find_if(calls, &Call::HasWork);
                call = open == calls.end() ? nullptr : *open;
                return stopping || call;
            });
            --waiting;
            if (stopping) return;
            ++call->joined;
            lock.unlock();
            call->TakeTurns();
            lock.lock();
            if (--call->joined == 0) finished.notify_all();
        }
    }

    const std::size_t count;
    std::mutex mutex;
    std::condition_variable wake, finished;
    std::list<Call*> calls;   // those that may still have work
    std::size_t waiting = 0;  // workers asleep on wake
    bool stopping = false;
    std::vector<std::jthread> threads;
};

Workers& Pool() {
    static Workers workers;
    return workers;
}

}  // namespace

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
    if (count <= 1 || Pool().Count() == 0) {
        for (std::size_t i = 0; i < count; ++i) work(i);
        return;
    }
    Pool().Run(count, work);
}

std::size_t ParallelWorkers() {
    return Pool().Count();
}

}  // namespace engine
