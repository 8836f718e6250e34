#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/collection_extensions.h"
#include "core/text/value_text.h"
#include "engine/base/describe.h"
#include "engine/base/json.h"
#include "engine/base/log.h"

namespace Varnolt::Util::StringExtensions {

// 32 lower-case hexadecimal digits.
std::string Md5Sum(std::string_view strToEncrypt);
// "ad_unit_id" becomes "AdUnitId".
std::string ConvertClassString(std::string_view inValue);
// The first `length` UTF-16 units and "...". A negative length throws std::invalid_argument.
std::string Short(std::string_view o, int length = 7);
// Base64 of the text's UTF-16LE bytes. Decoding throws std::invalid_argument for anything else.
std::string EncodeToBase64(std::string_view txt);
std::string DecodeFromBase64(std::string_view base64);
// The same text, with U+FFFD for whatever in it is malformed.
std::string Unicode(std::string_view o);
// Writes each UTF-16 unit that is not printable ASCII as an escape of four hexadecimal digits.
std::string UTF8(std::string_view str);
std::string Join(const std::vector<std::string>& texts, std::string_view delemiter = ",");

namespace detail {

// A member read as text, whatever its JSON kind; "" for a missing one.
std::string MemberText(const engine::Json& object, std::string_view name);

// A number, or names separated by commas, whose values are combined. Anything else is 0.
template <class Enum>
Enum ParseEnum(std::string_view text) {
    int bits = 0;
    for (const std::string& name : CollectionExtensions::ToStringList(text)) {
        const auto value = engine::EnumFromName<Enum>(engine::Trim(name));
        if (!value) return static_cast<Enum>(CollectionExtensions::IntValue(text));
        bits |= static_cast<int>(*value);
    }
    return static_cast<Enum>(bits);
}

template <class T, class... Kinds>
concept OneOf = (std::is_same_v<T, Kinds> || ...);

}  // namespace detail

// Fills a record, declared with ENGINE_RECORD, from the members named like its fields. Every field that is a bool, an
// int, an int64_t, a float, a string or an ENGINE_ENUM is written, so a missing member resets it; others are left.
template <engine::Record T>
bool DecodeTo(const engine::Json& jsonNode, T& o) {
    if (jsonNode.IsNull()) {
        engine::Log::Info("Not JsonClass!!!");
        return false;
    }
    engine::ForEachField(o, [&]<class Field>(std::string_view name, Field& field) {
        const std::string text = detail::MemberText(jsonNode, name);
        if constexpr (std::is_same_v<Field, bool>) {
            field = CollectionExtensions::BoolValue(text, !text.empty());
        } else if constexpr (std::is_enum_v<Field>) {
            field = detail::ParseEnum<Field>(text);
        } else if constexpr (std::is_same_v<Field, float>) {
            // A JSON number is written the same way in every culture.
            field = jsonNode[name].AsFloat(CollectionExtensions::FloatValue(text));
        } else if constexpr (detail::OneOf<Field, int, std::int64_t>) {
            field = CollectionExtensions::ValueParser<Field>()(text);
        } else if constexpr (std::is_same_v<Field, std::string>) {
            field = text;
        }
    });
    return true;
}

// Every member is a text. Static fields are included; empty texts, 64-bit integers and compound fields are not.
template <engine::Record T>
engine::Json EncodeToJsonClass(const T& o) {
    engine::Json object = engine::Json::Object();
    engine::ForEachFieldOrStatic(o, [&]<class Field>(std::string_view name, const Field& field) {
        if constexpr (std::is_enum_v<Field>) {
            object.Set(name, ValueText(static_cast<int>(field)));
        } else if constexpr (std::is_same_v<Field, bool>) {
            object.Set(name, field ? "true" : "false");
        } else if constexpr (detail::OneOf<Field, int, float, double, std::string>) {
            const std::string text = ValueText(field);
            if (!CollectionExtensions::IsNullOrEmpty(text)) object.Set(name, text);
        }
    });
    return object;
}

// The record's ToString(), or else its type's name, then a line of "name:value" for each field.
template <engine::Record T>
std::string Obj2String(const T& o) {
    std::string dump = ValueText(o) + '\n';
    engine::ForEachFieldOrStatic(o, [&](std::string_view name, const auto& field) {
        dump += std::string(name) + ':' + ValueText(field) + '\n';
    });
    return dump;
}

}  // namespace Varnolt::Util::StringExtensions
