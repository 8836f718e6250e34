/*
 * Passes a component's requests on to the shared World and Scheduler. The component goes along as
 * the owner of its routines and delayed calls, by which they are later stopped, cancelled or
 * looked up.
 */
#include "engine/scene/component.h"

#include "engine/base/log.h"
#include "engine/base/statics.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace engine {

void Component::SetEnabled(bool value) {
    enabled = value;
    Static<World>().Refresh(*this);
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    // Just the object's state counts here: a disabled component on an active object can still
    // start a routine.
    if (!object->ActiveInHierarchy()) {
        Log::Error("A routine cannot start on the inactive object '" + object->Name() + "'");
        return {};
    }
    return Static<Scheduler>().Start(*this, std::move(routine));
}

void Component::StopAllCoroutines() {
    Static<Scheduler>().StopAll(*this);
}

void Component::Invoke(std::string name, Action call, double seconds) {
    // An interval of 0 stands for a call that does not repeat.
    InvokeRepeating(std::move(name), std::move(call), seconds, 0);
}

void Component::InvokeRepeating(std::string name, Action call, double seconds, double interval) {
    Static<Scheduler>().Delay(*this, std::move(name), std::move(call), seconds, interval);
}

void Component::CancelInvoke(std::string_view name) {
    Static<Scheduler>().Cancel(*this, name);
}

bool Component::IsInvoking(std::string_view name) const {
    return Static<Scheduler>().IsPending(*this, name);
}

}  // namespace engine
