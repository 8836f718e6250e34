#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Varnolt::Util::SimpleTF {

// A marker: its object's transform is the pose of that name.
class SimpleTransformInfo : public engine::Component {
public:
    explicit SimpleTransformInfo(std::string key = {}) : Key(std::move(key)) {}

    std::string Key;
};

}  // namespace Varnolt::Util::SimpleTF
