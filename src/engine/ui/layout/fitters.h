#pragma once

#include "engine/ui/layout/layout.h"

namespace engine {

// Sizes its object to what the text, image or group on it asks for.
class ContentSizeFitter : public LayoutController {
public:
    enum class Fit { Unconstrained, MinSize, PreferredSize };

    explicit ContentSizeFitter(Fit horizontal = Fit::PreferredSize, Fit vertical = Fit::PreferredSize)
        : horizontalFit(horizontal), verticalFit(vertical) {}
    // The preferred size along that axis alone.
    explicit ContentSizeFitter(Axis axis)
        : horizontalFit(axis == Axis::Horizontal ? Fit::PreferredSize : Fit::Unconstrained),
          verticalFit(axis == Axis::Vertical ? Fit::PreferredSize : Fit::Unconstrained) {}

    Fit horizontalFit, verticalFit;

    bool Arrange(Axis axis) override;

private:
    std::optional<LayoutItem> self;
    HierarchyWatch hierarchy;
};

// Keeps its object's width at `aspectRatio` times its height. It sets the size alone, not the position.
class AspectRatioFitter : public LayoutController {
public:
    enum class Mode { WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

    explicit AspectRatioFitter(Mode mode = Mode::FitInParent, float aspectRatio = 1)
        : mode(mode), aspectRatio(aspectRatio) {}

    Mode mode;
    float aspectRatio;

    bool Arrange(Axis axis) override;
};

}  // namespace engine
