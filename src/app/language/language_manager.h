#pragma once

#include <string>
#include <string_view>

#include "app/language/language_type.h"
#include "engine/scene/component.h"

// The language of the game's texts. It is independent of the framework's own, App::Language.
class LanguageManager : public engine::Component {
public:
    // The first read takes it from the preferences, or on a first run from the device.
    static LanguageType Language();
    // Stores the choice and raises changedLanguageCallback, unless it is the language already held.
    static void OnChangedLanguage(LanguageType _type);
    static engine::Event<>& changedLanguageCallback();

    // A row that lacks the language falls back to English. For a key without a row, see TextDataContainer::GetText.
    static std::string TranslateLanguage(std::string_view key);
    static std::string TranslateLanguage(std::string_view key, std::string_view _default);

    // Both kinds of Chinese are "chinese". It does not load the language.
    static std::string GetLanguageCode();

    void OnClickedChangeLanguage() {}
};
