/*
 * Sizes graphics by their picture or their layout wishes, clears their assets, and sets texture
 * flips and mask padding. The native-size setters go through SetBoundedSize, which picks the
 * GetNativeSize overload for the picture and takes the limit as a function. The layout setters
 * share SetLayoutSize, with a member pointer for the wanted size. SetFill turns a named origin
 * into a pivot and leaves the arithmetic to SetPadding.
 */
#include "core/ui/ui_behaviour_extensions.h"

#include <array>
#include <optional>

#include "core/math/vector_extensions.h"

namespace Varnolt::Util::UIBehaviourExtensions {
namespace {

using engine::Vector2;

// Indexed by UVType, so the order must match its enumerators.
constexpr std::array UVJob{UVNormal, UVFlipX, UVFlipY, UVFlipXY};

// By FillOrigin. An axis without a pivot stays wholly visible.
struct FillPivot {
    std::optional<float> x, y;
};
constexpr std::nullopt_t kWhole = std::nullopt;
// clang-format off
constexpr std::array<FillPivot, 15> Mask2DJob{{
    {0, kWhole}, {kWhole, 1}, {1, kWhole}, {kWhole, 0},
    {0.5, kWhole}, {kWhole, 0.5}, {0.5, 0.5},
    {0, 1}, {0, 0.5}, {0, 0},
    {0.5, 1}, {0.5, 0},
    {1, 1}, {1, 0.5}, {1, 0},
}};
// clang-format on

std::optional<Vector2> GetNativeSize(const engine::Image& src) {
    const engine::SpritePtr& sprite = src.OverrideSprite() ? src.OverrideSprite() : src.GetSprite();
    return sprite ? std::optional(sprite->Size()) : std::nullopt;
}

// A mirrored picture is as large as any other.
std::optional<Vector2> GetNativeSize(const engine::RawImage& src) {
    if (!src.GetTexture()) return std::nullopt;
    // The UV size counts in parts of the texture, so 256 by 128 under UVFlipX gives -256 by 128
    // here; the sign is dropped below.
    const Vector2 size = src.GetTexture()->Size() * src.UvRect().Size();
    return Vector2(std::nearbyint(std::abs(size.x)), std::nearbyint(std::abs(size.y)));
}

// One factor serves both axes, so the proportions stay: a minimum of (100, 100) and a picture of
// 50 by 80 give a factor of 2 and a size of 100 by 160. The 1 keeps a larger picture from
// shrinking.
Vector2 CalcMinSize(Vector2 min, Vector2 value) {
    min = {std::max(min.x, 0.0F), std::max(min.y, 0.0F)};
    // A picture without an area has no proportions to keep and would divide by zero below, so the
    // minimum itself is the answer.
    if (value.x <= 0 || value.y <= 0) return min;
    return value * std::max({1.0F, min.x / value.x, min.y / value.y});
}

// A maximum of (100, 100) and a picture of 200 by 50 give a factor of 0.5 and a size of 100 by 25.
Vector2 CalcMaxSize(Vector2 max, Vector2 value) {
    if (std::min({max.x, max.y, value.x, value.y}) <= 0) return {};
    return value * std::min({1.0F, max.x / value.x, max.y / value.y});
}

void SetSize(engine::Graphic& src, Vector2 size, bool setDirty) {
    engine::Transform& transform = src.GetTransform();
    // With the anchors on one spot the size delta is the whole size; spread anchors would add
    // their span to it.
    transform.SetAnchorMax(transform.AnchorMin());
    transform.SetSizeDelta(size);
    if (setDirty) src.SetVerticesDirty();
}

template <class Picture>
void SetBoundedSize(Picture& src, Vector2 bound, Vector2 (*calc)(Vector2, Vector2)) {
    if (const auto native = GetNativeSize(src))
        SetSize(src, calc(bound, *native), std::is_same_v<Picture, engine::Image>);
}

void SetLayoutSize(engine::Graphic& src, bool horizontal, bool vertical, float engine::LayoutSizes::*which) {
    // Starting from the present size delta leaves an axis that was not chosen as it is.
    Vector2 size = src.GetTransform().SizeDelta();
    if (horizontal) size.x = src.Measure(engine::Axis::Horizontal).*which;
    if (vertical) size.y = src.Measure(engine::Axis::Vertical).*which;
    src.GetTransform().SetSizeDelta(size);
}

}  // namespace

void ClearAsset(engine::Ref<engine::Text> src, bool fontOnly) {
    if (!src) return;
    src->SetFont(nullptr);
    if (!fontOnly) src->SetMaterial(nullptr);
}

void ClearAsset(engine::Ref<engine::Image> src, bool spriteOnly) {
    if (!src) return;
    src->SetSprite(nullptr);
    // GetNativeSize prefers the override, so it has to go along with the sprite.
    src->SetOverrideSprite(nullptr);
    if (!spriteOnly) src->SetMaterial(nullptr);
}

void ClearAsset(engine::Ref<engine::RawImage> src, bool textureOnly) {
    if (!src) return;
    src->SetTexture(nullptr);
    if (!textureOnly) src->SetMaterial(nullptr);
}

void SetNativeOrMinSize(engine::Image& src, Vector2 size) {
    SetBoundedSize(src, size, CalcMinSize);
}

void SetNativeOrMinSize(engine::RawImage& src, Vector2 size) {
    SetBoundedSize(src, size, CalcMinSize);
}

void SetNativeOrMaxSize(engine::Image& src, Vector2 size) {
    SetBoundedSize(src, size, CalcMaxSize);
}

void SetNativeOrMaxSize(engine::RawImage& src, Vector2 size) {
    SetBoundedSize(src, size, CalcMaxSize);
}

void SetMinSize(engine::Graphic& src, bool horizontal, bool vertical) {
    SetLayoutSize(src, horizontal, vertical, &engine::LayoutSizes::min);
}

void SetPreferredSize(engine::Graphic& src, bool horizontal, bool vertical) {
    SetLayoutSize(src, horizontal, vertical, &engine::LayoutSizes::preferred);
}

void SetFlexibleSize(engine::Graphic& src, bool horizontal, bool vertical) {
    SetLayoutSize(src, horizontal, vertical, &engine::LayoutSizes::flexible);
}

void SetUV(engine::RawImage& src, UVType type) {
    src.SetUvRect(UVJob.at(static_cast<std::size_t>(type)));
}

void SetFill(engine::RectMask& src, FillOrigin type, float ratio) {
    const auto [x, y] = Mask2DJob.at(static_cast<std::size_t>(type));
    // An axis without a pivot gets a ratio of 1 and so no padding. Left with 0.25 on a mask 200
    // wide hides 150, all of it on the right.
    SetPadding(src, {x.value_or(0), y.value_or(0)}, {x ? ratio : 1, y ? ratio : 1});
}

void SetPadding(engine::RectMask& src, Vector2 pivot, Vector2 ratio) {
    const Vector2 hidden = src.GetTransform().Size() * (1.0F - VectorExtensions::Clamp01(ratio));
    // The pivot splits the hidden length: of 150 hidden, a pivot of 0.5 puts 75 on each side, and
    // 1 puts everything on the left or the bottom.
    const Vector2 before = hidden * VectorExtensions::Clamp01(pivot), after = hidden - before;
    src.padding = {before.x, before.y, after.x, after.y};
}

}  // namespace Varnolt::Util::UIBehaviourExtensions
