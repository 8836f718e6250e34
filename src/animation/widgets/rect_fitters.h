#pragma once

#include "engine/scene/component.h"

namespace Varnolt::UI {
namespace Util {

// Anchors some sides of a child of the whole screen to the safe area, whenever that changes.
class SafeAreaFitter : public engine::Component {
public:
    enum class AreaType { None = 0, Vertical = 3, Horizontal = 12, Top = 1, Bottom = 2, Left = 4, Right = 8 };
    friend constexpr AreaType operator|(AreaType a, AreaType b) {
        return static_cast<AreaType>(static_cast<int>(a) | static_cast<int>(b));
    }

    explicit SafeAreaFitter(AreaType type = AreaType::Vertical) : type(type) {}

    AreaType type;

protected:
    void Awake() override;
    void LateUpdate() override { OnChange(); }

private:
    void OnChange();

    engine::Ref<engine::RectTransform> rectTransform;
    engine::Rect lastSafeArea;
};

}  // namespace Util

// Scales its object evenly to its parent's width or height, once, at the start.
class UISimpleRectMatchScaler : public engine::Component {
public:
    // Expand matches the side that overhangs by more units.
    enum class EMatchMode { Width, Height, Expand };

    EMatchMode _matchMode = EMatchMode::Expand;

protected:
    void Start() override;
};

}  // namespace Varnolt::UI
