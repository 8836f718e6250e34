#pragma once

#include <memory>

#include "engine/base/event.h"

namespace engine {

// The way back from another thread. Take one on the main thread and hand copies to workers; a copy may outlive the app,
// and what is posted then is dropped.
class MainThread {
public:
    static MainThread Get();

    // Any thread. The action runs at the start of the next frame.
    void Post(Action action) const;

    // For the engine's frame.
    static void RunPosted();

private:
    struct Queue;
    std::weak_ptr<Queue> queue;
};

}  // namespace engine
