/*
 * Builds the panel for mixing a colour, on a canvas of its own. The preview pictures, the sliders
 * and the paste button are stored in one CustomColorPopup, and the copy, paste and apply buttons
 * call its methods. The strip that is passed in sets the height of the drawer and is told when a
 * colour is applied. The finished canvas is left inactive, and the close button and the area
 * outside the drawer both hide it again.
 */
#include "app/language/text_data_container.h"
#include "app/sound/sound_manager.h"
#include "scenes/custom/custom.h"
#include "scenes/item_cell.h"

namespace scenes {
namespace {

using Custom::CustomColorPopup;

void AddPreview(GameObject& body, CustomColorPopup& editor) {
    GameObject& ground =
        AddPanel(body, "preview", At(anchor::kTopLeft, {48, -10}, {380, 380}), color::kMist, 56).Object();
    editor.colorableImage = AddPicture(ground, "colorable", Fill(32), nullptr);
    editor.coloredImage = AddPicture(ground, "colored", Fill(32), nullptr);
}

Custom::RGBProgress& AddSliders(GameObject& body) {
    auto& rgb = body.AddComponent<Custom::RGBProgress>();
    float top = 20;
    // Writes the new slider and number straight into the fields passed to it. `top` is captured by
    // reference, so each call moves the next row down: the rows are 100 high and start at 20, 150
    // and 280.
    const auto add = [&](const std::string& channel, Color tint, auto& slider, auto& number) {
        GameObject& row = AddNode(body, channel, At(anchor::kTopRight, {-36, -top}, {750, 100}));
        slider = AddSlider(row, "color." + channel, Fill({0, 0, 140, 0}), tint);
        number = AddLabel(row, "value", At(anchor::kRight, {}, {130, 100}), "0", 56);
        top += 130;
    };
    add("red", color::kCoral, rgb.rSlider, rgb.rText);
    add("green", Color::Hex(0x5fcf8f), rgb.gSlider, rgb.gText);
    add("blue", Color::Hex(0x6aa9f5), rgb.bSlider, rgb.bText);
    return rgb;
}

Custom::RGBPasteButton& AddPasteButton(GameObject& body, const Box& box) {
    engine::Button& button = AddPillButton(body, "color.paste", box, "color_paste", color::kMint, "paste");
    auto& paste = button.Object().AddComponent<Custom::RGBPasteButton>();
    paste.button = button;
    paste.indexImage = button.GetComponent<engine::Image>();
    paste.indexActiveColor = color::kMint;
    paste.indexDisableColor = Color::Hex(0xd9d0de);
    paste.pasteText = button.Object().GetComponentInChildren<engine::Text>();
    // The label's material as built becomes the active one, so it has to be read before anything
    // swaps in the grey one.
    paste.textActiveMaterial = paste.pasteText->GetMaterial();
    paste.textDisableMaterial = TextDataContainer::GetMaterial(FontType::NOTO, TextMaterialType::Gray);
    return paste;
}

}  // namespace

// The strip must already have its box, since its top edge gives the drawer's height. On a canvas
// 2208 high the strip spans 778 to 918, which makes this drawer 902 high.
CustomColorPopup& AddColorEditor(Custom::ColorButtonContainer& strip) {
    GameObject& canvas = AddCanvas("color_editor", order::kPanel);
    auto& editor = canvas.AddComponent<CustomColorPopup>();
    // A second drawer over the first and the strip: the doll stays in view, to show a colour when it is applied.
    const float height = strip.GetTransform().OffsetMax().y - 16;
    // Added before the drawer, so that it lies behind it and takes the presses that miss it.
    GameObject& outside = AddNode(canvas, "outside");
    outside.AddComponent<engine::Image>(Color::Clear());
    GameObject& drawer = AddDrawer(canvas, "drawer", height);
    AddTranslated(drawer, "title", TopBand(30, 110, 200), "color_title", 64);

    GameObject& body = AddNode(drawer, "controls", Centered({1242, 720}, {0, -60}));
    AddPreview(body, editor);
    editor.rgbProgress = AddSliders(body);

    // Two buttons 440 wide, with centres 236 to either side of the middle, leave a gap of 32
    // between them.
    const Vector2 half{440, 124};
    AddPillButton(body, "color.copy", At(anchor::kBottom, {-236, 180}, half), "color_copy", color::kLilac, "copy")
        .onClick.Add(&editor, &CustomColorPopup::CopyColor);
    editor.rgbPasteButton = AddPasteButton(body, At(anchor::kBottom, {236, 180}, half));
    editor.rgbPasteButton->button->onClick.Add(&editor, &CustomColorPopup::PasteColor);

    engine::Button& apply = AddPillButton(body, "color.apply", At(anchor::kBottom, {0, 12}, {600, 144}), "color_apply",
                                          color::kPink, "check");
    apply.onClick.Add(&editor, &CustomColorPopup::Apply);
    // One press both applies the colour and has the strip restore its selection. The swatches
    // register the same kind of pair in the same order.
    apply.onClick.Add(&strip, &Custom::ColorButtonContainer::RestoreSelectButton);

    // Captures the canvas object itself and not a local, so it can still be used after this
    // function has returned.
    const auto close = [&canvas] {
        SoundManager::Instance()->PlaySFX("click");
        canvas.SetActive(false);
    };
    AddRoundButton(drawer, "color.close", At(anchor::kTopRight, {-36, 40}, kRoundButtonSize), "close", color::kCoral)
        .onClick.Add(canvas, close);
    outside.AddComponent<engine::Button>().onClick.Add(canvas, close);

    canvas.SetActive(false);
    return editor;
}

}  // namespace scenes
