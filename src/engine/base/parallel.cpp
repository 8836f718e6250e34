#include "engine/base/parallel.h"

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

// Threads that wait to work on calls of ParallelFor. Starting a thread costs about a twentieth of a millisecond,
// and a frame that draws many new emoji would otherwise start dozens. The caller always works too, and waits only for
// those that have joined it, so a call made inside another call's work finishes even when every worker is busy.
class Workers {
public:
    void Run(std::size_t count, const std::function<void(std::size_t)>& work) {
        Call call{work, count};
        {
            const std::scoped_lock lock(mutex);
            if (threads.empty()) Start();
            calls.push_back(&call);
        }
        wake.notify_all();
        // The workers hold the call until it is taken off the list, so it outlives their turns even when one of
        // the caller's own throws.
        std::exception_ptr failure;
        try {
            call.TakeTurns();
        } catch (...) {
            failure = std::current_exception();
            call.next = count;
        }
        std::unique_lock lock(mutex);
        calls.remove(&call);
        finished.wait(lock, [&call] { return call.joined == 0; });
        if (failure) std::rethrow_exception(failure);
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
        int joined = 0;  // workers at its turns, under the mutex

        bool HasWork() const { return next < count; }
        void TakeTurns() {
            for (std::size_t i = next++; i < count; i = next++) work(i);
        }
    };

    void Start() {
        const std::size_t cores = std::max(2U, std::thread::hardware_concurrency());
        for (std::size_t i = 1; i < cores; ++i) threads.emplace_back([this] { Serve(); });
    }

    void Serve() {
        std::unique_lock lock(mutex);
        while (true) {
            Call* call = nullptr;
            wake.wait(lock, [&] {
                const auto open = std::ranges::find_if(calls, &Call::HasWork);
                call = open == calls.end() ? nullptr : *open;
                return stopping || call;
            });
            if (stopping) return;
            ++call->joined;
            lock.unlock();
            call->TakeTurns();
            lock.lock();
            if (--call->joined == 0) finished.notify_all();
        }
    }

    std::mutex mutex;
    std::condition_variable wake, finished;
    std::list<Call*> calls;  // those that may still have work
    bool stopping = false;
    std::vector<std::jthread> threads;
};

}  // namespace

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
    if (count <= 1) {
        if (count == 1) work(0);
        return;
    }
    static Workers workers;
    workers.Run(count, work);
}

}  // namespace engine
