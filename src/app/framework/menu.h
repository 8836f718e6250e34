#pragma once

#include "engine/scene/component.h"

namespace Varnolt::Core {

// Marks an object as a menu.
class Menu : public engine::Component {};

}  // namespace Varnolt::Core
