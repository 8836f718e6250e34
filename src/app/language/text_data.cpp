#include "app/language/text_data.h"

#include <array>

#include "engine/base/format.h"

const TextData::Cell& TextData::In(LanguageType language) const {
    static constexpr std::array<Cell TextData::*, kLanguageCount> kColumns = {
        &TextData::korean,
        &TextData::english,
        &TextData::portuguese,
        &TextData::chinese_traditional,
        &TextData::chinese_simplified,
        &TextData::japanese,
        &TextData::russian,
        &TextData::vietnamese,
        &TextData::spanish,
        &TextData::indonesian,
    };
    const auto index = static_cast<std::size_t>(language);
    return index < kColumns.size() ? this->*kColumns[index] : english;
}

std::string TextData::GetItemKey(int code) {
    return engine::Format("item_name_{0}", code);
}

std::string TextData::GetItemDescriptionKey(int code) {
    return engine::Format("item_description_{0}", code);
}

std::string TextData::GetProductNameKey(int code) {
    return engine::Format("product_name_{0}", code);
}
