/*
 * Declares the slider group that edits a colour, and a paste button whose look and response to
 * taps switch together. Code that follows the colour adds itself to OnChangedValueEvent.
 */
#pragma once

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Custom {

// Red, green and blue sliders from 0 to 255, each with its number.
class RGBProgress : public engine::Component {
public:
    engine::Ref<engine::Slider> rSlider, gSlider, bSlider;
    engine::Ref<engine::Text> rText, gText, bText;
    // Carries no value; a listener reads Color() instead.
    engine::Event<> OnChangedValueEvent;

    void Init();
    // Each channel is its slider's value divided by 255, and alpha is 1.
    engine::Color Color() const;
    // Alpha is ignored.
    void SetColor(engine::Color color);
    void ChangeValueCallback(float value);

protected:
    // Until this runs, slider changes do not reach ChangeValueCallback.
    void Awake() override { Init(); }
};

class RGBPasteButton : public engine::Component {
public:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> indexImage;
    engine::Ref<engine::Text> pasteText;
    engine::MaterialPtr textActiveMaterial, textDisableMaterial;
    engine::Color indexActiveColor, indexDisableColor;

    void SetActive() { Show(true); }
    void SetDisable() { Show(false); }

private:
    void Show(bool active);
};

}  // namespace Custom
