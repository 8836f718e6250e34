#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/event.h"

namespace engine {

class GameObject;
class Transform;

// A recipe for an object and its children. The builder is handed the new root, already under its parent.
struct Template {
    std::string name;
    std::function<void(GameObject& root)> build;
};

// Runs the builder, then wakes what it made.
GameObject& Instantiate(const Template& source, Transform* parent = nullptr);

// The builder makes its roots with GameObject::Create.
struct SceneDefinition {
    std::string name;
    Action build;
};

// Everything that an app is made of. It starts in the first scene.
struct Catalog {
    std::vector<SceneDefinition> scenes;                     // by build index
    std::map<std::string, Template, std::less<>> templates;  // by resource path
};

}  // namespace engine
