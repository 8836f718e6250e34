#include "app/language/text_data_container.h"

#include <algorithm>

#include "app/data/json_array_data.h"
#include "app/language/language_manager.h"
#include "engine/assets/resources.h"
#include "engine/base/format.h"
#include "engine/base/statics.h"

namespace {

constexpr std::string_view notoFontTitle = "NotoSansCJKkr SDF-";

struct TextTable {
    std::vector<TextData> textDatas;
    engine::FontPtr notoFontAsset;
    std::vector<engine::MaterialPtr> notoMaterials;
    bool isInit = false;
};

const TextTable& Loaded() {
    TextDataContainer::Init();
    return engine::Static<TextTable>();
}

}  // namespace

void TextDataContainer::Init() {
    auto& table = engine::Static<TextTable>();
    if (table.isInit) return;
    table.textDatas = JsonArrayData<TextData>().GetResourceJsonData("Data/TranslationTextData");
    table.notoFontAsset = engine::Resources::LoadFont("Font/NotoSansCJKkr/NotoSansCJKkr SDF");
    table.notoMaterials = engine::Resources::LoadMaterials("Font/NotoSansCJKkr");
    table.isInit = true;
}

void TextDataContainer::Unload() {
    engine::Static<TextTable>().isInit = false;
}

const std::vector<TextData>& TextDataContainer::TextDatas() {
    return Loaded().textDatas;
}

TextData::Cell TextDataContainer::GetText(std::string_view key) {
    return GetText(key, LanguageManager::Language());
}

TextData::Cell TextDataContainer::GetText(std::string_view key, LanguageType language) {
    const auto& rows = TextDatas();
    const auto row = std::ranges::find(rows, key, &TextData::key);
    if (row != rows.end()) return row->In(language);
    return language == LanguageType::english ? engine::Format("{0}_NOT_FOUND", key) : "";
}

engine::FontPtr TextDataContainer::GetFontAsset(FontType /*_fType*/) {
    return Loaded().notoFontAsset;
}

engine::MaterialPtr TextDataContainer::GetMaterial(FontType _fType, TextMaterialType type) {
    return GetMaterial(_fType, std::string(notoFontTitle) + engine::EnumName(type));
}

engine::MaterialPtr TextDataContainer::GetMaterial(FontType /*_fType*/, std::string_view _str) {
    const auto& materials = Loaded().notoMaterials;
    const auto found = std::ranges::find(materials, _str, &engine::Material::Name);
    return found == materials.end() ? nullptr : *found;
}
