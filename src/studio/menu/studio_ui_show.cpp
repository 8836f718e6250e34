#include "studio/menu/studio_ui_show.h"

#include "app/sound/sound_manager.h"
#include "engine/tween/tween.h"

namespace GameStudio {
using namespace engine;

void SlideMenuTo(Transform& menu, const Transform& target) {
    constexpr float kSeconds = 0.4F;
    engine::Tween::KillAll(menu);
    engine::Tween::Move(menu, {menu.Position().x, target.Position().y, menu.Position().z}, kSeconds);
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
