/*
 * Builds the themed buttons, sliders, toggles and scroll views that scenes place on a canvas. Each
 * builder adds an object to the parent, layers pictures under it, attaches the engine's control,
 * and returns a reference to that control for the caller to wire up. The button builders finish in
 * MakeButton. Inner sizes mostly derive from the height of the box, so a control keeps its
 * proportions at other sizes.
 */
#include "app/widgets/button_tween.h"
#include "scenes/theme.h"

namespace scenes {

using engine::Button;
using engine::Image;

// Makes a button of an existing graphic, which then both takes the pointer hits and is the one
// tinted when pressed or disabled. Call it once for a graphic, because each call adds two more
// components to its object.
Button& MakeButton(engine::Graphic& face) {
    face.raycastTarget = true;
    face.Object().AddComponent<ButtonTween>();
    auto& button = face.Object().AddComponent<Button>();
    button.targetGraphic = face;
    button.pressedColor = Color::Hex(0xe6d8e6);
    button.disabledColor = Color::Hex(0xe8c0e8).WithAlpha(0.35F);
    return button;
}

Button& AddRoundButton(GameObject& parent, std::string name, const Box& box, std::string_view icon, Color color) {
    Image& face = AddPicture(parent, std::move(name), box, SpriteAt("UI/button_face"), color);
    AddPicture(face.Object(), "ring", Fill(), SpriteAt("UI/button_ring"));
    // The anchors span 23% to 77% of both sides with no offsets, so the icon takes the middle 54%:
    // 86.4 units on a 160 unit face.
    AddPicture(face.Object(), "icon", {Vector2(0.23F), Vector2(0.77F), {}, {}}, Icon(icon));
    return MakeButton(face);
}

Button& AddPillButton(GameObject& parent, std::string name, const Box& box, std::string key, Color color,
                      std::string_view icon) {
    Image& face = AddPicture(parent, std::move(name), box, SpriteAt("UI/pill_face"), color);
    GameObject& object = face.Object();
    // The height is read back from the placed object, not from the box, as a box may depend on its
    // parent. At 224 units, the side margins are 80.64 and the label's font size is 85.12.
    const float height = object.GetTransform().Size().y;
    AddPicture(object, "ring", Fill(), SpriteAt("UI/pill_ring"));
    engine::Sides margins{height * 0.36F, height * 0.12F, height * 0.36F, height * 0.12F};
    if (!icon.empty()) {
        // The icon sits inside the rounded end, and a long label shrinks before it reaches the icon.
        AddPicture(object, "icon", At(anchor::kLeft, {height * 0.28F, 0}, Vector2(height * 0.46F)), Icon(icon));
        margins.left = height * 0.92F;
    }
    OutlineFor(AddTranslated(object, "label", Fill(margins), std::move(key), height * 0.38F), color).SetWrapping(false);
    return MakeButton(face);
}

engine::Slider& AddSlider(GameObject& parent, std::string name, const Box& box, Color color) {
    GameObject& object = AddNode(parent, std::move(name), box);
    object.AddComponent<Image>(Color::Clear());
    const float knob = object.GetTransform().Size().y;
    // The track is inset by this much on all sides, which centres it in the knob's height: a knob
    // of 100 gives a rail of 34 with 33 beside it.
    const float rail = knob * 0.34F, beside = (knob - rail) / 2;

    AddPill(object, "track", Fill(beside), Color::Hex(0xe6dcf0));
    // The travel area loses half a knob at both ends, so that the knob's centre can reach its ends
    // while the knob stays inside the box.
    GameObject& travel = AddNode(object, "travel", Fill({knob / 2, 0, knob / 2, 0}));
    auto& slider = object.AddComponent<engine::Slider>();
    // The negative insets lengthen the fill by half a rail at both ends. With a knob of 100, that
    // is 50 - 17 = 33 from the box's edge, just where the track begins.
    slider.fillRect = AddPill(travel, "fill", Fill({-rail / 2, beside, -rail / 2, beside}), color).GetTransform();
    Image& handle = AddPicture(travel, "knob", At(anchor::kCenter, {}, Vector2(knob)), SpriteAt("UI/slider_knob"));
    AddPicture(handle.Object(), "dot", Centered(Vector2(rail)), SpriteAt("UI/circle"), color);
    slider.handleRect = handle.GetTransform();
    slider.targetGraphic = handle;
    return slider;
}

engine::Toggle& AddToggle(GameObject& parent, std::string name, const Box& box) {
    GameObject& object = AddNode(parent, std::move(name), box);
    object.AddComponent<Image>(Color::Clear());
    Image& frame = AddPicture(object, "box", At(anchor::kLeft, {}, {96, 96}), SpriteAt("UI/toggle_box"));
    auto& toggle = object.AddComponent<engine::Toggle>();
    toggle.targetGraphic = frame;
    // The toggle is given the whole object of the check mark, which lies inside the frame and
    // covers it.
    toggle.checkMark = AddPicture(frame.Object(), "check", Fill(), SpriteAt("UI/toggle_check")).Object();
    return toggle;
}

engine::ScrollRect& AddScrollView(GameObject& parent, std::string name, const Box& box, engine::Axis axis) {
    auto& scroll = AddNode(parent, std::move(name), box).AddComponent<engine::ScrollRect>(axis);
    // The fitter gets the same axis as the scrolling, so the content's length follows what callers
    // put in it.
    scroll.CreateContent().AddComponent<engine::ContentSizeFitter>(axis);
    return scroll;
}

}  // namespace scenes
