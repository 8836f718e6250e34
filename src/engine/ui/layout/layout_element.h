#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace engine {

enum class Axis { Horizontal, Vertical };

// For picking that axis out of a vector.
inline int Index(Axis axis) {
    return static_cast<int>(axis);
}

// What something asks for along one axis. Room left over is shared out in proportion to `flexible`.
struct LayoutSizes {
    float min = 0, preferred = 0, flexible = 0;
};

// A component with a size of its own: a graphic, or a group. Of several on one object, the largest counts.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual LayoutSizes Measure(Axis axis) = 0;
};

// Overrules, with the values that are set, what its object asks of a layout group or fitter.
class LayoutElement : public Component {
public:
    std::optional<float> minWidth, minHeight, preferredWidth, preferredHeight, flexibleWidth, flexibleHeight;
    // Makes the parent's group leave the object alone.
    bool ignoreLayout = false;
};

}  // namespace engine
