#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/routine.h"

namespace engine {

class Component;

// Runs the routines and delayed calls of all components. Game code reaches it through Component.
class Scheduler {
public:
    enum class Phase { FixedStep, Frame, EndOfFrame };

    RoutineHandle Start(Component& owner, Routine routine);
    void StopAll(const Component& owner);
    void Resume(Phase phase);

    // An interval of 0 calls once.
    void Delay(Component& owner, std::string name, Action call, double seconds, double interval);
    // An empty name stands for all the owner's calls.
    void Cancel(const Component& owner, std::string_view name);
    bool IsPending(const Component& owner, std::string_view name) const;
    void RunDueCalls();

private:
    struct DelayedCall {
        bool Is(const Component& wanted, std::string_view wantedName) const;

        Ref<Component> owner;  // emptied when the call is over
        std::string name;
        Action call;
        double due, interval;
    };

    std::vector<std::shared_ptr<RunningRoutine>> routines;
    std::vector<std::shared_ptr<DelayedCall>> calls;
};

}  // namespace engine
