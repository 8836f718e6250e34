/*
 * Starts the title's music and runs the consent request. The first manager to wake becomes the
 * shared instance. The consent callback only sets a flag, and a coroutine polls that flag each
 * frame until the answer has come.
 */
#include "app/screens/title_manager.h"

#include "app/consent/permission_manager.h"
#include "app/sound/sound_manager.h"
#include "engine/base/statics.h"

using Olvane::Content::PermissionManager;
using Olvane::Content::PermissionState;

engine::Ref<TitleManager> TitleManager::Instance() {
    return engine::Static<engine::Ref<TitleManager>>();
}

void TitleManager::Awake() {
    auto& instance = engine::Static<engine::Ref<TitleManager>>();
    if (!instance) instance = this;
}

void TitleManager::Start() {
    SoundManager::Instance()->PlayBGM("bgm", true, true, 0);
    studioOpenBtn->SetActive(false);
    // Starting the coroutine does not wait for the answer, so the next line runs before consent
    // has ended.
    StartCoroutine(AskForConsent());
    studioOpenBtn->SetActive(true);
}

engine::Routine TitleManager::AskForConsent() {
    PermissionManager::Instance()->OnPermission(
        engine::WhileAlive(this, [this](PermissionState) { consentEnded = true; }));
    while (!consentEnded) co_yield engine::NextFrame{};
}
