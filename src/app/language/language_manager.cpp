#include "app/language/language_manager.h"

#include <algorithm>
#include <array>

#include "app/language/text_data_container.h"
#include "engine/base/statics.h"
#include "engine/platform/device.h"
#include "engine/storage/key_value_store.h"

namespace {

using engine::SystemLanguage;

constexpr std::string_view kLanguageKey = "LANGUAGE_SETTING_KET";
constexpr int kNotStored = -1;

struct LanguageInfo {
    SystemLanguage storedAs;  // the preference holds the device's number for a language
    const char* tag;          // for the shapes of letters and the breaking of lines
};

// By LanguageType.
constexpr std::array<LanguageInfo, kLanguageCount> kLanguages = {{
    {SystemLanguage::Korean, "ko"},
    {SystemLanguage::English, "en"},
    {SystemLanguage::Portuguese, "pt"},
    {SystemLanguage::ChineseTraditional, "zh-Hant"},
    {SystemLanguage::ChineseSimplified, "zh-Hans"},
    {SystemLanguage::Japanese, "ja"},
    {SystemLanguage::Russian, "ru"},
    {SystemLanguage::Vietnamese, "vi"},
    {SystemLanguage::Spanish, "es"},
    {SystemLanguage::Indonesian, "id"},
}};

struct LanguageState {
    LanguageType language = LanguageType::korean;
    bool initLanguage = false;
    engine::Event<> changed;
};

LanguageState& State() {
    return engine::Static<LanguageState>();
}

const LanguageInfo& InfoOf(LanguageType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < kLanguages.size() ? kLanguages[index] : InfoOf(LanguageType::english);
}

void Hold(LanguageType type) {
    State().language = type;
    engine::Font::SetLanguage(InfoOf(type).tag);
}

LanguageType LoadLanguage() {
    int number = engine::Preferences().GetInt(kLanguageKey, kNotStored);
    if (number == kNotStored) {
        number = static_cast<int>(engine::Service<engine::Device>().language);
        engine::Preferences().SetInt(kLanguageKey, number);
    }
    const auto* found = std::ranges::find(kLanguages, static_cast<SystemLanguage>(number), &LanguageInfo::storedAs);
    return found == kLanguages.end() ? LanguageType::english : static_cast<LanguageType>(found - kLanguages.begin());
}

}  // namespace

LanguageType LanguageManager::Language() {
    LanguageState& state = State();
    if (!state.initLanguage) {
        state.initLanguage = true;
        Hold(LoadLanguage());
    }
    return state.language;
}

void LanguageManager::OnChangedLanguage(LanguageType _type) {
    LanguageState& state = State();
    if (_type == state.language) return;
    TextDataContainer::Unload();
    Hold(_type);
    engine::Preferences().SetInt(kLanguageKey, static_cast<int>(InfoOf(_type).storedAs));
    state.changed.Raise();
}

engine::Event<>& LanguageManager::changedLanguageCallback() {
    return State().changed;
}

std::string LanguageManager::TranslateLanguage(std::string_view key) {
    if (auto text = TextDataContainer::GetText(key)) return *std::move(text);
    return TextDataContainer::GetEnglish(key).value_or("");
}

std::string LanguageManager::TranslateLanguage(std::string_view key, std::string_view _default) {
    std::string text = TextDataContainer::GetText(key).value_or("");
    return text.empty() ? std::string(_default) : text;
}

std::string LanguageManager::GetLanguageCode() {
    const LanguageType held = State().language;
    const bool chinese = held == LanguageType::chinese_traditional || held == LanguageType::chinese_simplified;
    return chinese ? "chinese" : engine::EnumName(held);
}
