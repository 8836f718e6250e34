#pragma once

#include <vector>

#include "engine/scene/hierarchy_watch.h"
#include "engine/ui/layout/layout_element.h"

namespace engine {

// Brings every canvas, group and fitter up to date. Each frame does it after LateUpdate; call it to read sizes sooner.
void ForceLayout();

// An object as layout sees it. It holds plain pointers, good until the hierarchy changes.
class LayoutItem {
public:
    explicit LayoutItem(const GameObject& object);

    Transform& GetTransform() const { return *transform; }
    bool IsIgnored() const { return overrides && overrides->ignoreLayout; }
    LayoutSizes Measure(Axis axis) const;

private:
    Transform* transform;
    std::vector<ILayoutElement*> elements;
    const LayoutElement* overrides = nullptr;
};

// Base of the groups and fitters. They run in every frame, so their fields may be changed at any time.
class LayoutController : public Component {
public:
    // Returns whether any size changed. Widths are settled before heights, parents before children.
    virtual bool Arrange(Axis axis) = 0;
    // Those that size their own object run before one that arranges its children.
    virtual bool ArrangesChildren() const { return false; }

protected:
    // An override must call these.
    void OnEnable() override;
    void OnDisable() override;

    // Returns whether that is a change.
    static bool Resize(Transform& transform, Axis axis, float size);
};

}  // namespace engine
