/*
 * A Button must sit on the same object by the time Start runs, since the handler is attached
 * there.
 */
#include "app/widgets/click_button.h"

#include "app/sound/sound_manager.h"
#include "engine/ui/controls/button.h"

void ClickButton::Start() {
    const engine::Ref<engine::Button> button = GetComponent<engine::Button>();
    button->onClick.Add(this, [this] {
        SoundManager::Instance()->PlaySFX("click");
        OnClicked();
    });
}
