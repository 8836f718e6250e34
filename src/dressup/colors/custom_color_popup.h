#pragma once

#include <string>

#include "dressup/colors/color_button_container.h"
#include "dressup/colors/rgb_controls.h"

namespace Custom {

// The RGB editor, with a preview of the worn item. What is copied here lasts for the whole run.
class CustomColorPopup : public engine::Component {
public:
    engine::Ref<RGBProgress> rgbProgress;
    engine::Ref<engine::Image> colorableImage;  // takes the colour
    engine::Ref<engine::Image> coloredImage;    // lies untinted over it
    engine::Ref<RGBPasteButton> rgbPasteButton;

    // The code only tells front hair from back hair: the preview shows what the doll wears.
    void SetTargetHair(int itemCode, engine::Color color);
    void SetTargetEyebrow(int itemCode, engine::Color color);
    // Tints the preview.
    void SetColor();

    void Apply();
    void CopyColor();
    void PasteColor();

protected:
    void Start() override;

private:
    void SetTarget(std::string_view partKey, engine::Color color);

    std::string partName;
};

// Opens the editor on the strip's category.
class RGBPaletteButton : public engine::Component {
public:
    engine::Ref<CustomColorPopup> customColorPopup;
    engine::Ref<Custom::ColorButtonContainer> ColorButtonContainer;

    void OnClick();
};

}  // namespace Custom
