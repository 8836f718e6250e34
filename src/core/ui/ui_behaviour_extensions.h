#pragma once

#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"

namespace Varnolt::Util::UIBehaviourExtensions {

enum class UVType { Normal, FlipX, FlipY, FlipXY };

// Where the visible part of a mask stays as it grows.
// clang-format off
enum class FillOrigin {
    Left, Top, Right, Bottom,
    Horizontal, Vertical, Center,
    LeftTop, LeftCenter, LeftBottom,
    CenterTop, CenterBottom,
    RightTop, RightCenter, RightBottom,
};
// clang-format on

inline constexpr engine::Rect UVNormal{0, 0, 1, 1}, UVFlipX{1, 0, -1, 1}, UVFlipY{0, 1, 1, -1}, UVFlipXY{1, 1, -1, -1};

// Lets go of the font, the sprites or the texture, and of the material unless told not to. The element may be gone.
void ClearAsset(engine::Ref<engine::Text> src, bool fontOnly = false);
void ClearAsset(engine::Ref<engine::Image> src, bool spriteOnly = false);
void ClearAsset(engine::Ref<engine::RawImage> src, bool textureOnly = false);

// The picture's own size, scaled up until it covers `size` or down until it fits inside it, with the anchors drawn
// together to their minimum. Without a picture nothing changes.
void SetNativeOrMinSize(engine::Image& src, engine::Vector2 size);
void SetNativeOrMinSize(engine::RawImage& src, engine::Vector2 size);
void SetNativeOrMaxSize(engine::Image& src, engine::Vector2 size);
void SetNativeOrMaxSize(engine::RawImage& src, engine::Vector2 size);

// Sets the size delta, along the chosen axes, to what the graphic asks of a layout.
void SetMinSize(engine::Graphic& src, bool horizontal, bool vertical);
void SetPreferredSize(engine::Graphic& src, bool horizontal, bool vertical);
void SetFlexibleSize(engine::Graphic& src, bool horizontal, bool vertical);

void SetUV(engine::RawImage& src, UVType type);

// `ratio` is the part left visible, round `pivot` or the named origin. Both are clamped to 0..1.
void SetFill(engine::RectMask& src, FillOrigin type, float ratio);
void SetPadding(engine::RectMask& src, engine::Vector2 pivot, engine::Vector2 ratio);

}  // namespace Varnolt::Util::UIBehaviourExtensions
