/*
 * Finds a child by path and returns a component of it, or null. The overload for a component
 * passes its object on, the one for an object passes its transform on, and all of them end in
 * ComponentOf, which reports a missing child.
 */
#pragma once

#include <string_view>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/type_name.h"
#include "engine/scene/component.h"

// A path is child names with "/" between them.
namespace Varnolt::UIv2::UIComponentUtil {

inline engine::Transform* FindChild(const engine::Ref<engine::Transform>& self, std::string_view path) {
    if (self) return self->Find(path);
    engine::Log::Error("[UIv2.UIComponentUtil.FindChild] self 파라메터가 null 입니다.");
    return nullptr;
}

namespace detail {
template <class T>
T* ComponentOf(engine::Transform* child, std::string_view path) {
    if (!child) {
        engine::Log::Error(
            engine::Format("[UIv2.UIComponentUtil.FindComponent<{}>] 오브젝트를 찾지 못했습니다. path: {}",
                           engine::TypeName(typeid(T)), path));
        return nullptr;
    }
    // The transform is the child itself, so it needs no component lookup.
    if constexpr (std::is_same_v<T, engine::Transform>) {
        return child;
    } else {
        return child->Object().GetComponent<T>();
    }
}
}  // namespace detail

// A missing object is an error; an object without a T is not.
template <class T>
T* FindComponent(const engine::Ref<engine::Transform>& self, std::string_view path) {
    return detail::ComponentOf<T>(FindChild(self, path), path);
}

template <class T>
T* FindComponent(const engine::Ref<engine::GameObject>& self, std::string_view path) {
    // A null object skips FindChild and logs one error, from ComponentOf; a null transform logs in
    // both.
    return detail::ComponentOf<T>(self ? FindChild(self->GetTransform(), path) : nullptr, path);
}

// A null component goes on as a null object, so it too ends in one error and a null result.
template <class T>
T* FindComponent(const engine::Ref<engine::Component>& self, std::string_view path) {
    return FindComponent<T>(self ? &self->Object() : nullptr, path);
}

}  // namespace Varnolt::UIv2::UIComponentUtil
