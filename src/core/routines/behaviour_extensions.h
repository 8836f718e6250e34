#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "engine/base/describe.h"
#include "engine/scene/component.h"

namespace engine {
class CanvasGroup;
}

namespace Varnolt::Util::BehaviourExtensions {

// Calls back from a routine on `src`: on the next frame, or after a wait or another routine.
engine::RoutineHandle Invoke(engine::Component& src, engine::Action callback);
engine::RoutineHandle Invoke(engine::Component& src, engine::Wait instruction, engine::Action callback);

// Both stop the routine that `target` names. An empty routine leaves the handle empty.
void ReleaseCoroutine(engine::Component& src, engine::RoutineHandle& target);
void SwapCoroutine(engine::Component& src, engine::RoutineHandle& target, engine::Routine routine);
engine::RoutineHandle StopAllAndStartCoroutine(engine::Component& src, engine::Routine routine);

namespace detail {
void Reschedule(engine::Component& src, std::string_view methodName, engine::Action method, float time);
}

// Puts off the delayed call of a method that the component lists in its ENGINE_RECORD.
template <std::derived_from<engine::Component> Host>
void CancelAndInvoke(Host& src, std::string_view methodName, float time) {
    engine::Action found;
    engine::ForEachMethod<Host>([&](std::string_view name, auto method) {
        if (name == methodName) found = [&src, method] { (src.*method)(); };
    });
    detail::Reschedule(src, methodName, std::move(found), time);
}

template <std::derived_from<engine::Component> Host>
void CancelAllAndInvoke(Host& src, std::string_view methodName, float time) {
    src.CancelInvoke();
    CancelAndInvoke(src, methodName, time);
}

void Show(engine::CanvasGroup& cg, bool blocksRaycasts = true, bool interactable = true);
void Hide(engine::CanvasGroup& cg, bool blocksRaycasts = false, bool interactable = false);

}  // namespace Varnolt::Util::BehaviourExtensions
