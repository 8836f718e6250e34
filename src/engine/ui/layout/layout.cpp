/*
 * Runs the enabled layout controllers over and over until a pass resizes nothing or the limit is
 * reached. Controllers add and remove themselves in a shared list, which is sorted by depth when
 * the hierarchy has changed. LayoutItem merges what the components of one object ask for, and
 * Resize applies a size and reports whether it really changed.
 */
#include "engine/ui/layout/layout.h"

#include "engine/base/log.h"
#include "engine/base/statics.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

// A fitter may change a size that a group above it has already read. Each pass settles one more such level.
constexpr int kMaxPasses = 6;

struct Controllers {
    std::vector<LayoutController*> enabled;
    HierarchyWatch hierarchy;
};

int Depth(const Transform& transform) {
    return transform.Parent() ? Depth(*transform.Parent()) + 1 : 0;
}

}  // namespace

void ForceLayout() {
    // Comes first, because controllers read sizes that derive from the canvas.
    for (Canvas* canvas : Canvas::All()) canvas->FitToScreen();

    auto& controllers = Static<Controllers>();
    if (controllers.hierarchy.Changed()) {
        std::ranges::stable_sort(controllers.enabled, {}, [](const LayoutController* controller) {
            // Parents come before their children. On one level, those that do not arrange children
            // come first, so a fitter sets its object's size before a group there divides it.
            return std::pair(Depth(controller->GetTransform()), controller->ArrangesChildren());
        });
    }
    bool resized = true;
    for (int pass = 0; resized && pass < kMaxPasses; ++pass) {
        resized = false;
        // Every width is handled before any height, since a height may depend on the width, as
        // with wrapped text.
        for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
            for (LayoutController* controller : controllers.enabled)
                RunLogged([&] { resized |= controller->Arrange(axis); });
        }
    }
}

LayoutItem::LayoutItem(const GameObject& object) : transform(&object.GetTransform()) {
    for (Component* component : object.Components()) {
        // Only what is enabled now is collected, so an item does not notice components enabled
        // later.
        if (!component->IsActiveAndEnabled()) continue;
        if (auto* element = dynamic_cast<ILayoutElement*>(component)) elements.push_back(element);
        if (const auto* element = dynamic_cast<LayoutElement*>(component)) overrides = element;
    }
}

LayoutSizes LayoutItem::Measure(Axis axis) const {
    LayoutSizes sizes;
    for (ILayoutElement* element : elements) {
        const LayoutSizes asked = element->Measure(axis);
        // Each size is the largest that any component asks for, taken separately; they are not
        // added up.
        sizes = {std::max(sizes.min, asked.min), std::max(sizes.preferred, asked.preferred),
                 std::max(sizes.flexible, asked.flexible)};
    }
    if (overrides) {
        const bool width = axis == Axis::Horizontal;
        // A value that is set wins even when it is smaller than what was asked, and zero counts as
        // set.
        sizes = {(width ? overrides->minWidth : overrides->minHeight).value_or(sizes.min),
                 (width ? overrides->preferredWidth : overrides->preferredHeight).value_or(sizes.preferred),
                 (width ? overrides->flexibleWidth : overrides->flexibleHeight).value_or(sizes.flexible)};
    }
    // A minimum of 50 with a preferred size of 30 gives a preferred size of 50.
    sizes.preferred = std::max(sizes.preferred, sizes.min);
    return sizes;
}

void LayoutController::OnEnable() {
    Static<Controllers>().enabled.push_back(this);
}

void LayoutController::OnDisable() {
    std::erase(Static<Controllers>().enabled, this);
}

bool LayoutController::Resize(Transform& transform, Axis axis, float size) {
    // Rounding must not keep a still screen changing.
    constexpr float kTolerance = 0.005F;
    const float growth = size - transform.Size()[Index(axis)];
    // Returning false here is also what lets the passes in ForceLayout come to an end.
    if (std::abs(growth) < kTolerance) return false;
    Vector2 delta = transform.SizeDelta();
    const bool stretched = transform.AnchorMin()[Index(axis)] != transform.AnchorMax()[Index(axis)];
    // Between separate anchors the delta is relative to the parent. At a size of 180 with a delta
    // of -20, a wanted 150 is a growth of -30 and makes the delta -50.
    delta[Index(axis)] = stretched ? delta[Index(axis)] + growth : size;
    transform.SetSizeDelta(delta);
    return true;
}

}  // namespace engine
