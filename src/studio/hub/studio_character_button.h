#pragma once

#include <vector>

#include "app/popups/callback_result.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/raw_image.h"

// A saved doll in the doll list.
class StudioCharacterButton : public engine::Component {
public:
    engine::Ref<engine::RawImage> characterImage;
    int slotIndex = 0;

    void Init(engine::TexturePtr texture, int index);
    // Places the doll on the canvas.
    void OnClick() const;
    void EditSlot() const;
    void OnClickRemoveSlot();
    void RemoveSlot(CallbackResult result);

private:
    void RemoveNow();
};

class StudioCharacterButtonContainer : public engine::Component {
public:
    std::vector<engine::Ref<StudioCharacterButton>> studioCharacterButtons;
    engine::Ref<engine::ScrollRect> scrollView;
    engine::Ref<engine::GameObject> invitation;  // shown while there is no doll

    // The pictures are in slot order. Buttons beyond them are hidden.
    void Init(const std::vector<engine::TexturePtr>& textures);
    void Clear() { Init({}); }
    // Gives the shown buttons the slots 0, 1, 2 and so on.
    void Renumber();
    // Scrolls that slot's button into view, if there is one.
    void Reveal(int slot);
};
