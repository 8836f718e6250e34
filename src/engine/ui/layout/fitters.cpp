/*
 * Both fitters work out a size for one axis at a time and hand it to Resize, whose result tells
 * the layout loop whether another pass is needed.
 */
#include "engine/ui/layout/fitters.h"

namespace engine {

bool ContentSizeFitter::Arrange(Axis axis) {
    const Fit fit = axis == Axis::Horizontal ? horizontalFit : verticalFit;
    if (fit == Fit::Unconstrained) return false;
    // The item holds pointers to components, so it is collected again after a change in the
    // hierarchy.
    if (hierarchy.Changed() || !self) self.emplace(Object());
    const LayoutSizes sizes = self->Measure(axis);
    return Resize(GetTransform(), axis, fit == Fit::MinSize ? sizes.min : sizes.preferred);
}

bool AspectRatioFitter::Arrange(Axis axis) {
    // Written this way round to turn away NaN as well.
    if (!(aspectRatio > 0)) return false;
    Transform& transform = GetTransform();
    const Vector2 room = transform.Parent() ? transform.Parent()->Size() : transform.Size();
    float width = transform.Size().x;
    switch (mode) {
        case Mode::WidthControlsHeight: break;
        case Mode::HeightControlsWidth: width = transform.Size().y * aspectRatio; break;
        // In a room of 300 by 100 with a ratio of 2, fitting gives 200 by 100 and enveloping 300
        // by 150.
        case Mode::FitInParent: width = std::min(room.x, room.y * aspectRatio); break;
        case Mode::EnvelopeParent: width = std::max(room.x, room.y * aspectRatio); break;
    }
    return Resize(transform, axis, axis == Axis::Horizontal ? width : width / aspectRatio);
}

}  // namespace engine
