/*
 * Creates the sound manager's object with two music sources and one for effects, each on a child
 * of its own, and hands over the clips.
 */
#include "scenes/sound.h"

#include "app/sound/sound_manager.h"

namespace scenes {

void AddSoundManager() {
    auto& object = engine::GameObject::Create("SoundManager");
    const auto addSource = [&object](const char* name) {
        return &object.AddChild(name).AddComponent<engine::AudioSource>();
    };
    auto& sound = object.AddComponent<SoundManager>();
    sound.BGMAudioSource1 = addSource("BGM1");
    sound.BGMAudioSource2 = addSource("BGM2");
    sound.SFXAudioSource = addSource("SFX");
    sound.soundDelay = 0.05F;
    // The key is the last part of a clip's path, so it must change along with "Sounds/click".
    sound.buttonSoundKey = "click";
    sound.SettingAudioClip(
        {"Sounds/bgm", "Sounds/click", "Sounds/popup_open", "Sounds/delete_object", "Sounds/screenshot_1"});
}

}  // namespace scenes
