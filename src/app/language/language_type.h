#pragma once

#include "engine/base/describe.h"

enum class LanguageType {
    korean,
    english,
    portuguese,
    chinese_traditional,
    chinese_simplified,
    japanese,
    russian,
    vietnamese,
    spanish,
    indonesian,
};
ENGINE_ENUM(LanguageType, korean, english, portuguese, chinese_traditional, chinese_simplified, japanese, russian,
            vietnamese, spanish, indonesian)

inline constexpr int kLanguageCount = 10;
