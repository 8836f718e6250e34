#pragma once

#include <optional>
#include <string>

#include "app/language/language_type.h"
#include "engine/base/describe.h"

// One row of the text table.
struct TextData {
    // A cell may hold nothing at all, which is not the same as the empty text.
    using Cell = std::optional<std::string>;

    std::string key;
    Cell korean, english, portuguese, chinese_traditional, chinese_simplified, japanese, russian, vietnamese, spanish,
        indonesian;

    // English for a value that names no language.
    const Cell& In(LanguageType language) const;

    static std::string GetItemKey(int code);
    static std::string GetItemDescriptionKey(int code);
    static std::string GetProductNameKey(int code);

    ENGINE_RECORD(TextData, (),
                  (key, korean, english, portuguese, chinese_traditional, chinese_simplified, japanese, russian,
                   vietnamese, spanish, indonesian))
};
