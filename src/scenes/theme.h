#pragma once

#include <string>
#include <string_view>

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/fitters.h"
#include "engine/ui/text.h"

// The look that all screens share. Each Add function makes a last child of `parent` and returns its main component.
// Lengths are canvas units: a screen is 1242 wide and 2208 or more high.
namespace scenes {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
namespace anchor = engine::anchor;

namespace color {
inline constexpr Color kInk = Color::Hex(0x5b3a57);
inline constexpr Color kSoftInk = Color::Hex(0x866682);  // secondary text
inline constexpr Color kPink = Color::Hex(0xff7fa8);     // the main action
inline constexpr Color kMint = Color::Hex(0x6fd3b5);
inline constexpr Color kLilac = Color::Hex(0xb9a4f0);
inline constexpr Color kCoral = Color::Hex(0xff6b81);  // closing and deleting
inline constexpr Color kSun = Color::Hex(0xffd76a);
inline constexpr Color kCream = Color::Hex(0xfffaf4);  // panels
inline constexpr Color kMist = Color::Hex(0xf3ecf9);   // cells and rows on a panel
inline constexpr Color kBlush = Color::Hex(0xffdfea);  // the chosen cell
inline constexpr Color kWhite = Color::White();
inline constexpr Color kSkyTop = Color::Hex(0xffd6e6), kSkyBottom = Color::Hex(0xe4d9ff);
}  // namespace color

// The canvases' sorting orders, from the back. Each leaves 99 more for its own parts. Behind them all lie the backdrop
// and the sprite renderers; before them all, on SortingLayer::System, what the host draws (ads, pickers, sheets).
namespace order {
inline constexpr int kLoader = -100;  // it finishes behind the splash
inline constexpr int kScreen = 0;
inline constexpr int kPanel = 100;  // what opens over a screen: the shop, the capture box
inline constexpr int kSettings = 200;
inline constexpr int kPopup = 300;
inline constexpr int kConsent = 400;
inline constexpr int kFade = 500;
inline constexpr int kDevelopment = 600;
}  // namespace order

inline constexpr Vector2 kRoundButtonSize{144, 144};
// Dialogs that open over one another share it, so that the one behind does not peep out.
inline constexpr Vector2 kLargeDialogSize{1020, 1196};

// A place in the parent. The object's pivot stays in its middle, so that it grows and bounces about that.
struct Box {
    Vector2 anchorMin, anchorMax, offsetMin, offsetMax;
};
// Puts the box's own anchor point at `offset` from the parent's: At(anchor::kTopRight, {-40, -40}, size). y points up.
Box At(Vector2 anchorPoint, Vector2 offset, Vector2 size);
Box Centered(Vector2 size, Vector2 offset = {});
Box Fill(engine::Sides margins = {});
Box Fill(float margin);
// Across the parent, `distance` from its top or its bottom edge.
Box TopBand(float distance, float height, float sideMargin = 0);
Box BottomBand(float distance, float height, float sideMargin = 0);

// A sprite by resource path, and the white icon "UI/icon_" + name. Both throw when there is none.
engine::SpritePtr SpriteAt(std::string_view path);
engine::SpritePtr Icon(std::string_view name);

// Roots of the scene. The backdrop lies behind the sprite renderers too.
GameObject& AddCanvas(std::string name, int sortingOrder = order::kScreen);
GameObject& AddBackdrop(Color top = color::kSkyTop, Color bottom = color::kSkyBottom);

GameObject& AddNode(GameObject& parent, std::string name, const Box& box = Fill());

// These catch the pointer.
engine::Image& AddPanel(GameObject& parent, std::string name, const Box& box, Color color = color::kCream,
                        float radius = 64);
engine::Image& AddPill(GameObject& parent, std::string name, const Box& box, Color color);
// Darkens the whole parent, and keeps touches from what is behind.
engine::Image& AddDim(GameObject& parent);

// These let the pointer through. A picture keeps its proportions inside the box, unless it has borders to be sliced by.
engine::Image& AddPicture(GameObject& parent, std::string name, const Box& box, engine::SpritePtr sprite,
                          Color color = color::kWhite);
// Centred, wrapping, and shrinking to as little as half its size to fit.
engine::Text& AddLabel(GameObject& parent, std::string name, const Box& box, std::string_view text, float size,
                       Color color = color::kInk);
// The text of a key of the text table; it follows the language.
engine::Text& AddTranslated(GameObject& parent, std::string name, const Box& box, std::string key, float size,
                            Color color = color::kInk);
// Outlines white letters so that they read well on that colour.
engine::Text& OutlineFor(engine::Text& label, Color background);

// Buttons darken while held and bounce when clicked. They play no sound: that is for the handler.
engine::Button& MakeButton(engine::Graphic& face);
// Its children are "ring" and "icon".
engine::Button& AddRoundButton(GameObject& parent, std::string name, const Box& box, std::string_view icon,
                               Color color = color::kLilac);
// Its children are "ring", "label" and, with an icon, "icon". With an empty key the label is the caller's to fill.
engine::Button& AddPillButton(GameObject& parent, std::string name, const Box& box, std::string key,
                              Color color = color::kPink, std::string_view icon = {});

// The knob is as large as the box is high.
engine::Slider& AddSlider(GameObject& parent, std::string name, const Box& box, Color color = color::kPink);
// A check box at the left end of the box, all of which can be tapped. It starts off.
engine::Toggle& AddToggle(GameObject& parent, std::string name, const Box& box);
// Its content is empty and fits itself to a layout group that the caller adds.
engine::ScrollRect& AddScrollView(GameObject& parent, std::string name, const Box& box,
                                  engine::Axis axis = engine::Axis::Vertical);

// A dark bubble that is as high as its text needs, and lets the pointer through.
struct Toast {
    engine::ContentSizeFitter& fitter;  // on the bubble
    engine::Text& text;
};
Toast AddToast(GameObject& parent, std::string name, const Box& box);

// A dim, and in its middle a framed panel under a bow, with an empty title.
struct Dialog {
    GameObject& panel;
    engine::Text& title;
    GameObject& body;  // the cream area below the title

    // Makes the title the text of a key.
    void TranslateTitle(std::string key) const;
    // On the panel's top right corner.
    engine::Button& AddCloseButton(std::string name) const;
};
Dialog AddDialog(GameObject& parent, Vector2 size, Color frame = color::kLilac);

}  // namespace scenes
