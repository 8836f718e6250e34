/*
 * Reads and writes a colour through three whole-number sliders, and switches the look of the paste
 * button. A change of any slider refreshes all three numbers before OnChangedValueEvent is raised.
 */
#include "dressup/colors/rgb_controls.h"

namespace Custom {

void RGBProgress::Init() {
    for (const auto& slider : {rSlider, gSlider, bSlider}) {
        slider->SetRange(0, 255);
        slider->SetWholeNumbers(true);
        slider->onValueChanged.Add(this, &RGBProgress::ChangeValueCallback);
    }
}

engine::Color RGBProgress::Color() const {
    return {rSlider->Value() / 255, gSlider->Value() / 255, bSlider->Value() / 255, 1};
}

void RGBProgress::SetColor(engine::Color color) {
    // Rounding picks the nearest step: 0.5 gives 127.5, so 128, which reads back as about 0.502.
    // The channels are set in turn, so a listener may meet new red with old blue.
    rSlider->SetValue(std::round(color.r * 255));
    gSlider->SetValue(std::round(color.g * 255));
    bSlider->SetValue(std::round(color.b * 255));
}

void RGBProgress::ChangeValueCallback(float /*value*/) {
    rText->SetText(std::to_string(engine::Truncate(rSlider->Value())));
    gText->SetText(std::to_string(engine::Truncate(gSlider->Value())));
    bText->SetText(std::to_string(engine::Truncate(bSlider->Value())));
    OnChangedValueEvent.Raise();
}

void RGBPasteButton::Show(bool active) {
    indexImage->SetColor(active ? indexActiveColor : indexDisableColor);
    pasteText->SetMaterial(active ? textActiveMaterial : textDisableMaterial);
    button->SetInteractable(active);
}

}  // namespace Custom
