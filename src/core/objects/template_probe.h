#pragma once

#include <string_view>

#include "engine/assets/resources.h"
#include "engine/scene/catalog.h"
#include "engine/scene/game_object.h"

namespace Varnolt::Util {

// The template at a resource path, if its top object has a T. Only running the builder tells, so one copy is made
// where it cannot wake, and thrown away.
template <class T>
const engine::Template* LoadTemplateWith(std::string_view path) {
    const engine::Template* source = engine::Resources::LoadTemplate(path);
    if (!source) return nullptr;
    engine::GameObject& holder = engine::GameObject::Create("template probe");
    holder.SetActive(false);
    const bool hasComponent = engine::Instantiate(*source, &holder.GetTransform()).GetComponent<T>() != nullptr;
    engine::DestroyImmediate(holder);
    return hasComponent ? source : nullptr;
}

}  // namespace Varnolt::Util
