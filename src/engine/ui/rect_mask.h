#pragma once

#include "engine/scene/component.h"

namespace engine {

// Clips the drawing and the pointer hits of the objects below it to its rectangle.
class RectMask : public Component {
public:
    Sides padding;

    // Upright, in screen pixels.
    Rect ClipRect() const {
        const Rect inner = GetTransform().LocalRect().Inset(padding);
        return inner.IsEmpty() ? Rect{} : GetTransform().ToWorld2D().Bounds(inner);
    }
};

}  // namespace engine
