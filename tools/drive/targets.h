#pragma once

#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/base/json.h"
#include "engine/scene/game_object.h"

namespace drive {

// Something the player was asked to do and could not.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The active objects of that name or with a component of that class: the top row first, left to right.
std::vector<engine::GameObject*> FindAll(std::string_view name);
// The first of those, or with "#N" after the name the Nth; none when there are too few.
engine::GameObject* Find(std::string_view target);

// The active UI objects in the order of their trees, each with its name, components, rectangle, and text or sprite.
engine::Json ListInterface();

}  // namespace drive
