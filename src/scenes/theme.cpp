/*
 * Turns the shared look into scene objects. The box functions work out anchors and offsets,
 * AddNode applies them to a new child, and the other builders put graphics and text on such nodes.
 * Panels and pills are made through AddPicture, and translated texts, toasts and titles through
 * AddLabel, so a change to either reaches everything built on it. In the composite builders the
 * order of calls is also the order of drawing.
 */
#include "scenes/theme.h"

#include <stdexcept>

#include "app/language/language_manager.h"
#include "app/language/text_data_container.h"
#include "app/language/translate_text.h"
#include "app/widgets/vertical_gradient.h"
#include "engine/assets/resources.h"
#include "engine/base/format.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout_group.h"

namespace scenes {
namespace {

using engine::Image;
using engine::Text;

void Translate(Text& label, std::string key) {
    auto& translation = label.Object().AddComponent<TranslateSdfText>();
    // The text is looked up before the key is moved into the component; the other way round, the
    // lookup would get a moved-from string.
    label.SetText(LanguageManager::TranslateLanguage(key));
    translation.key = std::move(key);
    translation.isUpdateChangeLanguage = true;
    translation.isChangeMaterial = false;
}

}  // namespace

Box At(Vector2 anchorPoint, Vector2 offset, Vector2 size) {
    // The anchor point decides how much of the size lies before the offset. With the top right
    // anchor (1, 1), an offset of (-40, -40) and a size of 100 by 100, the corners are (-140,
    // -140) and (-40, -40).
    const Vector2 corner = offset - size * anchorPoint;
    return {anchorPoint, anchorPoint, corner, corner + size};
}

Box Centered(Vector2 size, Vector2 offset) {
    return At(anchor::kCenter, offset, size);
}

Box Fill(engine::Sides margins) {
    // The second offset counts from the parent's top right corner with y pointing up, so its
    // margins are negated: margins of 10 give (10, 10) and (-10, -10).
    return {anchor::kBottomLeft, anchor::kTopRight, {margins.left, margins.bottom}, {-margins.right, -margins.top}};
}

Box Fill(float margin) {
    return Fill({margin, margin, margin, margin});
}

Box TopBand(float distance, float height, float sideMargin) {
    // TopBand(62, 120, 100) gives the offsets (100, -182) and (-100, -62): a band from 62 to 182
    // below the top edge, 100 in from either side.
    return {anchor::kTopLeft, anchor::kTopRight, {sideMargin, -distance - height}, {-sideMargin, -distance}};
}

Box BottomBand(float distance, float height, float sideMargin) {
    return {anchor::kBottomLeft, anchor::kBottomRight, {sideMargin, distance}, {-sideMargin, distance + height}};
}

engine::SpritePtr SpriteAt(std::string_view path) {
    auto sprite = engine::Resources::LoadSprite(path);
    // Callers use the result without a null check, as AddBackground does when it asks for the
    // size, and this exception is what allows it.
    if (!sprite) throw std::runtime_error(engine::Format("there is no sprite '{}'", path));
    return sprite;
}

engine::SpritePtr Icon(std::string_view name) {
    return SpriteAt(engine::Format("UI/icon_{}", name));
}

GameObject& AddCanvas(std::string name, int sortingOrder) {
    return engine::Canvas::Create(std::move(name), sortingOrder).Object();
}

GameObject& AddBackdrop(Color top, Color bottom) {
    auto& canvas = engine::Canvas::Create("backdrop");
    canvas.sortingLayer = engine::SortingLayer::Background;
    canvas.Object().AddComponent<VerticalGradient>(top, bottom).raycastTarget = false;
    return canvas.Object();
}

GameObject& AddNode(GameObject& parent, std::string name, const Box& box) {
    GameObject& node = parent.AddChild(std::move(name));
    node.GetTransform().SetAnchorMin(box.anchorMin);
    node.GetTransform().SetAnchorMax(box.anchorMax);
    node.GetTransform().SetOffsets(box.offsetMin, box.offsetMax);
    return node;
}

// A sprite with borders only at its left and right has them scaled by the height of the box: a
// sprite 64 high in a box 128 high gets a scale of 2. That needs the node's final size, so the box
// is applied first.
Image& AddPicture(GameObject& parent, std::string name, const Box& box, engine::SpritePtr sprite, Color color) {
    // A null sprite counts as one without borders and gives a plain coloured image, which is how
    // AddBorder makes its lines.
    const engine::Sides border = sprite ? sprite->Border() : engine::Sides{};
    const bool sliced = border != engine::Sides{};
    auto& image = AddNode(parent, std::move(name), box)
                      .AddComponent<Image>(sprite, sliced ? Image::Type::Sliced : Image::Type::Simple);
    image.SetPreserveAspect(!sliced);
    image.SetColor(color);
    image.raycastTarget = false;
    // A capsule is sliced only across, and its ends must stay round at any height.
    if (sliced && border.top + border.bottom == 0)
        image.SetBorderScale(image.GetTransform().Size().y / sprite->Size().y);
    return image;
}

Image& AddPanel(GameObject& parent, std::string name, const Box& box, Color color, float radius) {
    constexpr float kSpriteRadius = 64;
    Image& panel = AddPicture(parent, std::move(name), box, SpriteAt("UI/panel"), color);
    // Corner radii are set relative to the sprite's own: a radius of 48 gives a scale of 0.75, and
    // 72 gives 1.125.
    panel.SetBorderScale(radius / kSpriteRadius);
    panel.raycastTarget = true;
    return panel;
}

Image& AddPill(GameObject& parent, std::string name, const Box& box, Color color) {
    Image& pill = AddPicture(parent, std::move(name), box, SpriteAt("UI/pill"), color);
    pill.raycastTarget = true;
    return pill;
}

Image& AddDim(GameObject& parent) {
    return AddNode(parent, "dim").AddComponent<Image>(Color::Hex(0x3d2a4a).WithAlpha(0.55F));
}

Text& AddLabel(GameObject& parent, std::string name, const Box& box, std::string_view text, float size, Color color) {
    auto& label = AddNode(parent, std::move(name), box).AddComponent<Text>(text, size, color);
    label.SetFont(TextDataContainer::GetFontAsset(FontType::NOTO));
    // A label of size 42 may shrink to 21. A caller that needs another limit sets it afterwards,
    // as the speech bubbles do.
    label.SetShrinkToFit(size / 2);
    return label;
}

Text& AddTranslated(GameObject& parent, std::string name, const Box& box, std::string key, float size, Color color) {
    Text& label = AddLabel(parent, std::move(name), box, "", size, color);
    // With an empty key no translation component is added, so nothing here ties the caller's own
    // text to the language.
    if (!key.empty()) Translate(label, std::move(key));
    return label;
}

Text& OutlineFor(Text& label, Color background) {
    constexpr std::pair<Color, TextMaterialType> kOutlines[] = {
        {color::kPink, TextMaterialType::Box_Ruby},    {color::kCoral, TextMaterialType::Resell},
        {color::kMint, TextMaterialType::MiniGameSub}, {color::kLilac, TextMaterialType::GachaName},
        {color::kSun, TextMaterialType::Coin},
    };
    // This look is kept for a background that is not in the table, such as kInk.
    TextMaterialType look = TextMaterialType::LobbyBottom;
    for (const auto& [ground, outline] : kOutlines) {
        if (ground == background) look = outline;
    }
    label.SetColor(color::kWhite);
    label.SetMaterial(TextDataContainer::GetMaterial(FontType::NOTO, look));
    return label;
}

Toast AddToast(GameObject& parent, std::string name, const Box& box) {
    Image& bubble = AddPanel(parent, std::move(name), box, color::kInk.WithAlpha(0.95F), 48);
    // AddPanel has just made the bubble catch the pointer, which a toast must not do.
    bubble.raycastTarget = false;
    // The layout group works out the height from the text and its padding, and the fitter then
    // applies it to the bubble, so both are needed. A text 100 high makes a bubble 160 high,
    // whatever height the box had.
    auto& column = bubble.Object().AddComponent<engine::VerticalLayoutGroup>();
    column.padding = {48, 30, 48, 30};
    column.controlChildWidth = column.controlChildHeight = column.expandChildWidth = true;
    return {bubble.Object().AddComponent<engine::ContentSizeFitter>(engine::Axis::Vertical),
            AddLabel(bubble.Object(), "text", Fill(), "", 42, color::kWhite)};
}

Dialog AddDialog(GameObject& parent, Vector2 size, Color frame) {
    constexpr float kFrameWidth = 14, kHeaderHeight = 200;
    // The dim is added first, so that it lies behind the panel and does not darken it.
    AddDim(parent);
    GameObject& panel = AddPanel(parent, "panel", Centered(size), frame, 72).Object();
    // The body's corner radius is the panel's less the frame width, 72 - 14 = 58, so that the
    // frame stays equally wide around the lower corners.
    GameObject& body = AddPanel(panel, "body", Fill({kFrameWidth, kFrameWidth, kFrameWidth, kHeaderHeight}),
                                color::kCream, 72 - kFrameWidth)
                           .Object();
    // The bow stands 100 above the panel's top edge and overlaps the panel by the remaining 58 of
    // its height.
    AddPicture(panel, "bow", At(anchor::kTop, {0, 100}, {200, 158}), SpriteAt("UI/bow"));
    AddPicture(panel, "sparkle", At(anchor::kTopLeft, {40, -40}, {48, 48}), SpriteAt("UI/sparkle"));
    AddPicture(panel, "sparkle", At(anchor::kTopLeft, {30, -100}, {28, 28}), SpriteAt("UI/sparkle"));
    Text& title = OutlineFor(AddLabel(panel, "title", TopBand(62, 120, 100), "", 76), frame);
    // The title stays on one line, so a long one can only shrink, from 76 to 38 at the least.
    title.SetWrapping(false);
    return {panel, title, body};
}

// It can be const because the dialog holds only references: the label changes, the struct does
// not.
void Dialog::TranslateTitle(std::string key) const {
    Translate(title, std::move(key));
}

engine::Button& Dialog::AddCloseButton(std::string name) const {
    // The button sticks out of the corner by 44 both ways and covers the panel's last 100 units,
    // since it is 144 wide and high. It has no handler yet: the caller adds what closing does.
    return AddRoundButton(panel, std::move(name), At(anchor::kTopRight, {44, 44}, kRoundButtonSize), "close",
                          color::kCoral);
}

}  // namespace scenes
