#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"

namespace Varnolt::Core {

// A logo's animations by name. Each is an action that starts its tweens.
class LogoAnimator : public engine::Component {
public:
    std::map<std::string, engine::Action> states;

    // Throws when there is no such state.
    void Play(const std::string& state) const { states.at(state)(); }
};

}  // namespace Varnolt::Core
