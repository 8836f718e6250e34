/*
 * Carries actions from other threads to the main one through a mutex-guarded queue, which static
 * state owns and handles only watch.
 */
#include "engine/base/main_thread.h"

#include <mutex>

#include "engine/base/log.h"
#include "engine/base/statics.h"

namespace engine {

struct MainThread::Queue {
    std::mutex mutex;
    std::vector<Action> actions;
};

MainThread MainThread::Get() {
    auto& shared = Static<std::shared_ptr<Queue>>();
    if (!shared) shared = std::make_shared<Queue>();
    MainThread handle;
    handle.queue = shared;
    return handle;
}

void MainThread::Post(Action action) const {
    if (const auto target = queue.lock()) {
        const std::lock_guard lock(target->mutex);
        target->actions.push_back(std::move(action));
    }
}

void MainThread::RunPosted() {
    const auto source = Get().queue.lock();
    std::vector<Action> due;
    {
        const std::lock_guard lock(source->mutex);
        // The actions run outside the lock, so one of them may post again without a deadlock; what
        // it posts waits for the next call.
        due.swap(source->actions);
    }
    for (const Action& action : due) RunLogged(action);
}

}  // namespace engine
