/*
 * Wraps common handling of a component's routines, its delayed method calls and a canvas group's
 * visibility. Routines run on the component passed as `src`, which is also the one asked to stop
 * them. The header's CancelAndInvoke turns a method name into a callable and hands it to
 * Reschedule.
 */
#include "core/routines/behaviour_extensions.h"

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/type_name.h"
#include "engine/ui/canvas_group.h"

namespace Varnolt::Util::BehaviourExtensions {
namespace {

engine::Routine CallAfter(engine::Wait job, engine::Action callback) {
    // A routine stopped during this wait never reaches the callback.
    co_yield std::move(job);
    if (callback) callback();
}

void SetGroup(engine::CanvasGroup& cg, float alpha, bool blocksRaycasts, bool interactable) {
    cg.alpha = alpha;
    cg.blocksRaycasts = blocksRaycasts;
    cg.interactable = interactable;
}

}  // namespace

engine::RoutineHandle Invoke(engine::Component& src, engine::Action callback) {
    return Invoke(src, engine::NextFrame{}, std::move(callback));
}

engine::RoutineHandle Invoke(engine::Component& src, engine::Wait instruction, engine::Action callback) {
    return src.StartCoroutine(CallAfter(std::move(instruction), std::move(callback)));
}

void ReleaseCoroutine(engine::Component& src, engine::RoutineHandle& target) {
    src.StopCoroutine(std::exchange(target, {}));
}

void SwapCoroutine(engine::Component& src, engine::RoutineHandle& target, engine::Routine routine) {
    // The old routine is stopped before the new one starts, so a handle never stands for two.
    ReleaseCoroutine(src, target);
    if (routine) target = src.StartCoroutine(std::move(routine));
}

engine::RoutineHandle StopAllAndStartCoroutine(engine::Component& src, engine::Routine routine) {
    // Stopping has to come first, or the new routine would be stopped with the rest.
    src.StopAllCoroutines();
    return src.StartCoroutine(std::move(routine));
}

void detail::Reschedule(engine::Component& src, std::string_view methodName, engine::Action method, float time) {
    // Empty when no listed method has that name; a call pending under the name is then not
    // cancelled here.
    if (!method) {
        return engine::Log::Error(engine::Format("{} has no method '{}'", engine::TypeName(typeid(src)), methodName));
    }
    // Without this, the earlier call would still come: asked for 2 seconds at time 0 and again at
    // 1.5, the method runs at 3.5 only.
    src.CancelInvoke(methodName);
    src.Invoke(std::string(methodName), std::move(method), time);
}

void Show(engine::CanvasGroup& cg, bool blocksRaycasts, bool interactable) {
    SetGroup(cg, 1, blocksRaycasts, interactable);
}

void Hide(engine::CanvasGroup& cg, bool blocksRaycasts, bool interactable) {
    // Only the group's three settings change, so the object itself stays active.
    SetGroup(cg, 0, blocksRaycasts, interactable);
}

}  // namespace Varnolt::Util::BehaviourExtensions
