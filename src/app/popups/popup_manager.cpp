#include "app/popups/popup_manager.h"

#include "engine/base/log.h"
#include "engine/base/statics.h"

engine::Ref<PopupManager> PopupManager::Instance() {
    return engine::Static<engine::Ref<PopupManager>>();
}

void PopupManager::Awake() {
    auto& instance = engine::Static<engine::Ref<PopupManager>>();
    if (!instance) instance = this;
}

void PopupManager::InitMgr() {
    for (const auto& canvas : popUpCanvases) canvas->InitCanvas();
}

void PopupManager::ClosePopUp(PopupType _pType) {
    if (PopupBaseCanvas* canvas = GetPopupBaseCanvas(_pType)) canvas->ActiveCanvas(false);
}

PopupBaseCanvas* PopupManager::GetPopupBaseCanvas(PopupType _type) const {
    for (const auto& canvas : popUpCanvases) {
        if (canvas->type == _type) return canvas.Get();
    }
    engine::Log::Info("부합하는 Type의 형태가 존재하지 않습니다.");
    return nullptr;
}
