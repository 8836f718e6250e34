#pragma once

#include <array>
#include <string>
#include <vector>

#include "dressup/doll/part_catalogue.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/image.h"

namespace Custom {

// A swatch of the palette strip.
class ColorButton : public engine::Component {
public:
    static constexpr float kShownScale = 1.5375F;

    engine::Ref<engine::Image> buttonImage, selectImage;

    engine::Image& ButtonImage() const { return *buttonImage; }
    engine::Image& SelectImage() const { return *selectImage; }
    void SetNowType(std::string partKey) { nowType = std::move(partKey); }

    void Init(int paletteIndex);
    void DoActiveTween();
    void DoDisableTween();
    void ApplyColor();

private:
    std::string nowType;
    int index = 0;
};

// The palette strip. It pops in while the part list shows a colourable category.
class ColorButtonContainer : public engine::Component {
public:
    static constexpr std::array COLOR_EDIT_PART_ARRAY{PartKeys::kHairFront, PartKeys::kHairBack, PartKeys::kEyebrow};
    static constexpr float kPaletteButtonScale = 1.5325F;

    std::vector<engine::Ref<ColorButton>> ColorButtonPool;
    engine::Ref<engine::GameObject> paletteChoiceObject;  // marks a colour that no swatch has; may be absent
    engine::Ref<engine::GameObject> paletteButtonObject;
    engine::Ref<engine::ScrollRect> buttonScroll;
    engine::Ref<engine::GameObject> leftArrow, rightArrow;

    // The category that the part list shows.
    const std::string& NowType() const { return nowType; }
    static bool IsActivePart(std::string_view part);

    void Init();
    void CheckActive(const std::string& characterPartType);
    void SetActive();
    void SetDisable();
    engine::Routine ActiveTweenRoutine() { return PopInTurn(&ColorButton::DoActiveTween); }
    engine::Routine DisableTweenRoutine() { return PopInTurn(&ColorButton::DoDisableTween); }
    void OnScrollValueChanged(engine::Vector2 normalizePosition);

    // Marks the swatch of the doll's colour.
    void CheckHairSelect(const std::string& characterPartType);
    void RestoreSelectButton();

protected:
    void Start() override;

private:
    engine::Routine PopInTurn(void (ColorButton::*pop)());

    bool isInit = false, isActive = true;
    float arrowAppearPosition = 0;
    std::string nowType;
};

}  // namespace Custom
