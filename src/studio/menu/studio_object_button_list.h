#pragma once

#include <vector>

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_rect.h"
#include "studio/menu/studio_object_button.h"

namespace GameStudio {

// The item menu: cell i shows item i of the chosen kind, if there is such an item.
class StudioObjectButtonList : public engine::Component {
public:
    std::vector<engine::Ref<StudioObjectButton>> buttonPools;
    engine::Ref<engine::Transform> rectTrans;
    engine::Ref<engine::ScrollRect> studiObjectScroll;
    engine::Ref<engine::Transform> scrollStudioObjectButtonList;
    // Where the panel slides to, and how large the list becomes.
    engine::Ref<engine::Transform> scrollStudioObjectButton_Target, scrollStudioObjectButton_SpeechBubble_Target;

    StudioObjectType NowType() const { return nowType; }

    void Init() { SetBackgroundType(); }
    void SetBackgroundType() { SlideAndList(*scrollStudioObjectButton_Target, StudioObjectType::BACKGROUND); }
    void SetPatternType() { SlideAndList(*scrollStudioObjectButton_Target, StudioObjectType::PATTERN); }
    void SetStickerType() { SlideAndList(*scrollStudioObjectButton_Target, StudioObjectType::STICKER); }
    void SetSpeechBubbleType() {
        SlideAndList(*scrollStudioObjectButton_SpeechBubble_Target, StudioObjectType::SPEECH_BUBBLE);
    }
    void SetTopdecoType() { SetListType(StudioObjectType::TOPDECO); }
    void SetFrameType() { SetListType(StudioObjectType::FRAME); }
    void SetListType(StudioObjectType type);

private:
    void SlideAndList(const engine::Transform& target, StudioObjectType type);

    StudioObjectType nowType = StudioObjectType::NONE;
};

// Highlights the chosen tab, and takes an interstitial chance at every tap on one.
class CategoryList : public engine::Component {
public:
    std::vector<engine::Ref<engine::Image>> selectedImage;
    std::vector<engine::Ref<engine::Button>> selectedButton;

    void SetType(int index);
    void OnClickBtn();

protected:
    void Start() override;
};

}  // namespace GameStudio
