#pragma once

#include <string>

#include "app/sound/sound_manager.h"
#include "engine/ui/controls/button.h"

namespace Olvane::Content::Sound {

// A button that plays the game's button sound when it is clicked.
class SoundButton : public engine::Button {
public:
    engine::Ref<SoundManager> soundManager;  // not consulted: the sound goes to the live manager

    void OnSound() { SoundManager::Instance()->PlayButton(); }

protected:
    void Awake() override {
        Button::Awake();
        if (!isAddSound) onClick.Add(this, &SoundButton::OnSound);
    }

private:
    bool isAddSound = false;
};

}  // namespace Olvane::Content::Sound

// Takes the clicks on its object and stays silent, whatever sound it names.
class ClickSoundUI : public engine::Component, public engine::IPointerClickHandler {
public:
    std::string sfxName = "Common_Button_Normal";

    void OnPointerClick(const engine::PointerEvent& /*event*/) override {}
};
