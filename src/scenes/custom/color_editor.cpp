#include "app/language/text_data_container.h"
#include "app/sound/sound_manager.h"
#include "app/widgets/pop_in.h"
#include "scenes/custom/custom.h"

namespace scenes {
namespace {

using Custom::CustomColorPopup;

void AddPreview(GameObject& body, CustomColorPopup& editor) {
    GameObject& ground = AddPanel(body, "preview", At(anchor::kTop, {0, -40}, {400, 400}), color::kMist, 56).Object();
    editor.colorableImage = AddPicture(ground, "colorable", Fill(32), nullptr);
    editor.coloredImage = AddPicture(ground, "colored", Fill(32), nullptr);
}

Custom::RGBProgress& AddSliders(GameObject& body) {
    auto& rgb = body.AddComponent<Custom::RGBProgress>();
    float top = 470;
    const auto add = [&](const std::string& channel, Color tint, auto& slider, auto& number) {
        GameObject& row = AddNode(body, channel, TopBand(top, 100, 48));
        slider = AddSlider(row, "color." + channel, Fill({0, 0, 140, 0}), tint);
        number = AddLabel(row, "value", At(anchor::kRight, {}, {130, 100}), "0", 56);
        top += 120;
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
    paste.textActiveMaterial = paste.pasteText->GetMaterial();
    paste.textDisableMaterial = TextDataContainer::GetMaterial(FontType::NOTO, TextMaterialType::Gray);
    return paste;
}

}  // namespace

CustomColorPopup& AddColorEditor(Custom::ColorButtonContainer& strip) {
    GameObject& canvas = AddCanvas("color_editor", order::kPanel);
    auto& editor = canvas.AddComponent<CustomColorPopup>();
    const Dialog dialog = AddDialog(canvas, {1040, 1450});
    dialog.TranslateTitle("color_title");
    dialog.panel.AddComponent<PopIn>();
    AddPreview(dialog.body, editor);
    editor.rgbProgress = AddSliders(dialog.body);

    const Vector2 half{440, 132};
    AddPillButton(dialog.body, "color.copy", At(anchor::kBottomLeft, {48, 236}, half), "color_copy", color::kLilac,
                  "copy")
        .onClick.Add(&editor, &CustomColorPopup::CopyColor);
    editor.rgbPasteButton = AddPasteButton(dialog.body, At(anchor::kBottomRight, {-48, 236}, half));
    editor.rgbPasteButton->button->onClick.Add(&editor, &CustomColorPopup::PasteColor);

    engine::Button& apply = AddPillButton(dialog.body, "color.apply", At(anchor::kBottom, {0, 48}, {600, 152}),
                                          "color_apply", color::kPink, "check");
    apply.onClick.Add(&editor, &CustomColorPopup::Apply);
    apply.onClick.Add(&strip, &Custom::ColorButtonContainer::RestoreSelectButton);
    dialog.AddCloseButton("color.close").onClick.Add(canvas, [&canvas] {
        SoundManager::Instance()->PlaySFX("click");
        canvas.SetActive(false);
    });

    canvas.SetActive(false);
    return editor;
}

}  // namespace scenes
