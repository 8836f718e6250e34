/*
 * Slides the menu panel between its shown and hidden heights and swaps the buttons that belong to
 * each state. The speech-bubble tab is looked up before anything moves, so the stored answer is
 * from that moment.
 */
#include "studio/menu/studio_ui_show.h"

#include "app/sound/sound_manager.h"
#include "engine/tween/tween.h"

namespace GameStudio {
using namespace engine;

void SlideMenuTo(Transform& menu, const Transform& target) {
    constexpr float kSeconds = 0.4F;
    // In the parent's space, since that may be sliding too.
    const float height = menu.Parent()->InverseTransformPoint(target.Position()).y;
    // A slide still running would compete for the same position, so it ends first. The menu keeps
    // its x.
    Tween::KillAll(menu);
    Tween::LocalMove(menu, {menu.LocalPosition().x, height, 0}, kSeconds);
}

void StudioUIShow::FindSpeechTab() {
    speechSelectImg = GameObject::Find("img_selected_speech");
    isActive = static_cast<bool>(speechSelectImg);
}

void StudioUIShow::Move(bool shown) {
    FindSpeechTab();
    SetActiveOtherButton(shown);
    SlideMenuTo(scrollUI->GetTransform(), shown ? *startTransform : *endTransform);
}

void StudioUIShow::SetActiveOtherButton(bool flag) {
    SoundManager::Instance()->PlaySFX("click");
    for (const auto& object : {shopButton, settingButton, cameraButton, trashButton, objectTrash, hideButton})
        object->SetActive(flag);
    showButton->SetActive(!flag);
}

}  // namespace GameStudio
