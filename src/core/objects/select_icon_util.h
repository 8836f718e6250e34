#pragma once

#include <string_view>

#include "engine/base/format.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"

namespace Varnolt::Util {

// Marks objects with coloured icons for an authoring tool. The game shows no such marks, so none of this has an effect.
class SelectIconUtil {
public:
    enum class LabelIcon { Gray, Blue, Teal, Green, Yellow, Orange, Red, Purple };

    // clang-format off
    enum class Icon {
        CircleGray, CircleBlue, CircleTeal, CircleGreen, CircleYellow, CircleOrange, CircleRed, CirclePurple,
        DiamondGray, DiamondBlue, DiamondTeal, DiamondGreen, DiamondYellow, DiamondOrange, DiamondRed, DiamondPurple,
    };
    // clang-format on

    static void SetIcon(engine::GameObject& object, LabelIcon icon) {
        SetIcon(object, engine::Format("sv_label_{}", static_cast<int>(icon)));
    }
    static void SetIcon(engine::GameObject& object, Icon icon) {
        SetIcon(object, engine::Format("sv_icon_dot{}_pix16_gizmo", static_cast<int>(icon)));
    }
    static void RemoveIcon(engine::GameObject& object) { SetIconForObject(object, nullptr); }
    static void SetIconForObject(engine::GameObject& /*object*/, const engine::TexturePtr& /*texture*/) {}

private:
    static void SetIcon(engine::GameObject& /*object*/, std::string_view /*contentName*/) {}
};

}  // namespace Varnolt::Util
