/*
 * Builds the strip of colours: a palette button that opens the colour editor, a scrolling row of
 * swatches and an arrow at each end. The parts are stored in one ColorButtonContainer, which the
 * swatches and the palette button refer back to. The swatches and the palette button start at a
 * scale of zero, and stay invisible until the container scales them up.
 */
#include "dressup/doll/palettes.h"
#include "engine/ui/layout/layout_group.h"
#include "scenes/custom/custom.h"

namespace scenes {
namespace {

using Custom::ColorButton;
using Custom::ColorButtonContainer;
using Custom::RGBPaletteButton;

// The strip tweens these to their shown scale. The button itself is a child, whose bounce leaves that scale alone.
GameObject& AddPopping(GameObject& parent, std::string name, const Box& box) {
    GameObject& object = AddNode(parent, std::move(name), box);
    object.GetTransform().SetLocalScale({});
    return object;
}

engine::Image& AddChosenRing(GameObject& parent, float size) {
    return AddPicture(parent, "chosen", Centered(Vector2(size)), SpriteAt("UI/ring"), color::kPink);
}

ColorButton& AddSwatch(GameObject& row, ColorButtonContainer& strip) {
    // Divided by the shown scale, so that a swatch measures 100 once it has popped up. If that
    // scale were 0.8, for instance, it would be built 125 wide.
    constexpr float kSize = 100 / ColorButton::kShownScale;
    GameObject& object = AddPopping(row, "swatch", Centered(Vector2(kSize)));
    auto& swatch = object.AddComponent<ColorButton>();
    engine::Image& rim = AddPicture(object, "custom.swatch", Fill(), SpriteAt("UI/circle"));
    // The inset of 5 lets the outer circle show as a rim around the colour. The ring is 10 larger
    // than the swatch, so it stands out by 5 on each side.
    swatch.buttonImage = AddPicture(rim.Object(), "colour", Fill(5), SpriteAt("UI/circle"));
    swatch.selectImage = AddChosenRing(rim.Object(), kSize + 10);

    engine::Button& button = MakeButton(rim);
    button.onClick.Add(&swatch, &ColorButton::ApplyColor);
    button.onClick.Add(&strip, &ColorButtonContainer::RestoreSelectButton);
    return swatch;
}

void AddPaletteButton(GameObject& parent, ColorButtonContainer& strip) {
    constexpr float kSize = 116 / ColorButtonContainer::kPaletteButtonScale;
    GameObject& object = AddPopping(parent, "palette", At(anchor::kLeft, {62, 0}, Vector2(kSize)));
    strip.paletteButtonObject = object;
    strip.paletteChoiceObject = AddChosenRing(object, kSize + 10).Object();

    auto& opener = object.AddComponent<RGBPaletteButton>();
    opener.ColorButtonContainer = strip;
    // Builds the whole editor on a canvas of its own. It reads the top edge of the strip, so the
    // strip must have its box by now.
    opener.customColorPopup = AddColorEditor(strip);
    AddRoundButton(object, "custom.palette", Fill(), "palette").onClick.Add(&opener, &RGBPaletteButton::OnClick);
}

}  // namespace

ColorButtonContainer& AddPaletteStrip(GameObject& canvas, const Box& box) {
    GameObject& object = AddNode(canvas, "strip", box);
    auto& strip = object.AddComponent<ColorButtonContainer>();
    AddPaletteButton(object, strip);

    // The insets keep the swatches clear of what stands at the ends. On the right, an arrow 44
    // wide that is set 8 in takes up the 52.
    strip.buttonScroll = AddScrollView(object, "swatches", Fill({212, 0, 52, 0}), engine::Axis::Horizontal);
    GameObject& row = strip.buttonScroll->content->Object();
    row.AddComponent<engine::HorizontalLayoutGroup>(50).padding = {28, 0, 28, 0};
    // The pool is filled once, with as many swatches as Length() gives, and each keeps a link to
    // the strip for its clicks.
    for (int i = 0; i < CharacterColorData::Length(); ++i) strip.ColorButtonPool.emplace_back(AddSwatch(row, strip));

    const Vector2 arrow{44, 44};
    strip.leftArrow =
        AddPicture(object, "more_left", At(anchor::kLeft, {168, 0}, arrow), Icon("left"), color::kSoftInk).Object();
    strip.rightArrow =
        AddPicture(object, "more_right", At(anchor::kRight, {-8, 0}, arrow), Icon("right"), color::kSoftInk).Object();
    return strip;
}

}  // namespace scenes
