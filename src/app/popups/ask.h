#pragma once

#include <functional>
#include <string_view>

#include "app/language/language_manager.h"
#include "app/popups/popup_manager.h"

// Opens the scene's yes/no popup with the texts of two keys. The answer is dropped if its owner has gone.
inline void AskYesOrNo(engine::Owner owner, std::string_view titleKey, std::string_view contentsKey,
                       std::function<void(CallbackResult)> answer) {
    PopupManager::Instance()->ShowUpPopup(
        PopupType::YES_OR_NO, LanguageManager::TranslateLanguage(titleKey),
        LanguageManager::TranslateLanguage(contentsKey),
        std::function<void(CallbackResult)>(engine::WhileAlive(std::move(owner), std::move(answer))));
}
