#pragma once

#include "engine/scene/component.h"

namespace GameStudio {

// Takes a menu to the height of `target`, in place of any slide that it is in.
void SlideMenuTo(engine::Transform& menu, const engine::Transform& target);

// Puts the menus away, so that the player has the whole canvas, and brings them back.
class StudioUIShow : public engine::Component {
public:
    engine::Ref<engine::GameObject> scrollUI, shopButton, settingButton, cameraButton, trashButton, objectTrash;
    // Level with where `scrollUI` is when shown, and when hidden.
    engine::Ref<engine::Transform> startTransform, endTransform;
    engine::Ref<engine::GameObject> hideButton, showButton;

    // Whether the speech-bubble tab was the chosen one when the menus last moved.
    bool IsActive() const { return isActive; }

    void SetHide() { Move(false); }
    void SetShow() { Move(true); }
    void SetActiveOtherButton(bool flag);

protected:
    void Start() override { FindSpeechTab(); }

private:
    void FindSpeechTab();
    void Move(bool shown);

    bool isActive = false;
    engine::Ref<engine::GameObject> speechSelectImg;
};

// A marker without behaviour.
class StudioScrollFlip : public engine::Component {};

}  // namespace GameStudio
