#pragma once

#include "app/widgets/click_button.h"
#include "engine/scene/scene.h"

// The title's way into the studio, without a transition.
class StudioOpenBtn : public ClickButton {
    void OnClicked() override { engine::SceneManager::LoadScene("Studio"); }
};
