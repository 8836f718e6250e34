/*
 * Ties the language list, the row naming the current language and the language manager together,
 * through one shared instance.
 */
#include "app/settings/setting_manager.h"

#include "app/language/language_manager.h"
#include "engine/base/statics.h"

engine::Ref<SettingManager> SettingManager::Instance() {
    return engine::Static<engine::Ref<SettingManager>>();
}

void SettingManager::Awake() {
    auto& instance = engine::Static<engine::Ref<SettingManager>>();
    if (!instance) instance = this;
    // The entries must be collected here, since Start looks up the current language's label among
    // them.
    languageSettingPanel->InitPanle();
}

void SettingManager::Start() {
    languagePanel->SetLanguage(languageSettingPanel->GetLanguageText(LanguageManager::Language()));
}

void SettingManager::SetLanguage(LanguageType _type, const std::string& _text) {
    languageSettingPanel->ActivePanel(false);
    languagePanel->SetLanguage(_text);
    // Comes after the list is closed and the row renamed, so whatever reacts to the change finds
    // both up to date.
    LanguageManager::OnChangedLanguage(_type);
}
