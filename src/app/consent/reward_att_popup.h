/*
 * Shows a popup with two exits: going to the settings only hides it, while closing first runs the
 * callback kept by OpenPopup.
 */
#pragma once

#include "engine/platform/intents.h"
#include "engine/scene/component.h"

// Tells the player where tracking can be allowed.
class RewardAttPopup : public engine::Component {
public:
    void OpenPopup(engine::Action allowCallback) {
        Object().SetActive(true);
        AllowCallback = std::move(allowCallback);
    }
    void OnToSetting() {
        engine::Service<engine::Intents>().OpenAppSettings();
        Object().SetActive(false);
    }
    void OnClose() {
        // The local copy stays intact even if the callback replaces AllowCallback while it runs;
        // an empty one is skipped.
        if (const engine::Action callback = AllowCallback) callback();
        Object().SetActive(false);
    }

private:
    engine::Action AllowCallback;
};
