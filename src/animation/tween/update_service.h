#pragma once

#include <functional>
#include <memory>

#include "engine/scene/component.h"

namespace Varnolt::Util {

class IUpdateJob {
public:
    virtual ~IUpdateJob() = default;

    // Performs the next step, and returns whether more remain.
    virtual bool Advance() = 0;

private:
    friend class UpdateService;
    int identity = 0;  // none until it is first added
};

// Steps every registered job once a frame. The jobs belong to the app; the component only runs the pass.
class UpdateService : public engine::Component {
public:
    using Callback = std::function<void(int key)>;

    // Runs the first step at once, and returns the job's key: never 0, and never that of another registered job.
    // Adding a job again replaces its entry. Throws std::invalid_argument for no job, and lets through what the first
    // step, or the callback after it, throws.
    static int AddJob(std::shared_ptr<IUpdateJob> job, Callback callback = nullptr);
    // The callback is not called. Steps and callbacks may add and remove any job.
    static bool RemoveJob(int key);
    static bool ContainsJob(int key);

protected:
    void Awake() override;
    void Update() override;

private:
    static int GetOptimalCapacity(int count);

    int cntJob = 0;
};

}  // namespace Varnolt::Util
