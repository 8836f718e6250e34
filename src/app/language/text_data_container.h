#pragma once

#include <string_view>
#include <vector>

#include "app/language/text_data.h"
#include "app/language/text_material_type.h"
#include "engine/render/material.h"
#include "engine/text/font.h"

// The text table, with the font and the materials that its texts are drawn in. The first read loads them.
class TextDataContainer {
public:
    using Cell = TextData::Cell;

    static void Init();
    // The next read loads everything again.
    static void Unload();

    static const std::vector<TextData>& TextDatas();

    // The cell of the first row with that key, in the current language. A key without a row gives the empty text, or in
    // English the key followed by "_NOT_FOUND".
    static Cell GetText(std::string_view key);
    static Cell GetText(std::string_view key, LanguageType language);

    static Cell GetKorean(std::string_view key) { return GetText(key, LanguageType::korean); }
    static Cell GetEnglish(std::string_view key) { return GetText(key, LanguageType::english); }
    static Cell GetPortuguese(std::string_view key) { return GetText(key, LanguageType::portuguese); }
    static Cell GetChineseTraditional(std::string_view key) { return GetText(key, LanguageType::chinese_traditional); }
    static Cell GetChineseSimplified(std::string_view key) { return GetText(key, LanguageType::chinese_simplified); }
    static Cell GetJapanese(std::string_view key) { return GetText(key, LanguageType::japanese); }
    static Cell GetRussian(std::string_view key) { return GetText(key, LanguageType::russian); }
    static Cell GetVietnamese(std::string_view key) { return GetText(key, LanguageType::vietnamese); }
    static Cell GetSpanish(std::string_view key) { return GetText(key, LanguageType::spanish); }
    static Cell GetIndonesian(std::string_view key) { return GetText(key, LanguageType::indonesian); }

    // Each gives none when there is no such resource.
    static engine::FontPtr GetFontAsset(FontType _fType);
    static engine::MaterialPtr GetMaterial(FontType _fType, TextMaterialType type);
    static engine::MaterialPtr GetMaterial(FontType _fType, std::string_view _str);
};
