#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/describe.h"
#include "engine/base/json.h"
#include "engine/base/math.h"

// Plain records to and from JSON, by field name. A field may be a bool, a number, an enumeration (stored as its
// number), a string, a vector, quaternion or colour, a Json, another record, or a std::vector, std::optional or
// std::shared_ptr of these. Reading leaves a field as it was when its key is absent or holds another kind of value.
namespace engine {

Json ToJson(Vector2 vector);
Json ToJson(Vector3 vector);
Json ToJson(Quaternion rotation);
Json ToJson(Color color);
void FromJson(const Json& json, Vector2& vector);
void FromJson(const Json& json, Vector3& vector);
void FromJson(const Json& json, Quaternion& rotation);
void FromJson(const Json& json, Color& color);

namespace detail {
template <class T, template <class...> class Template>
inline constexpr bool kIs = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIs<Template<Args...>, Template> = true;
}  // namespace detail

template <class T>
Json ToJson(const T& value) {
    if constexpr (Record<T>) {
        Json::Object members;
        ForEachField(value,
                     [&](std::string_view name, const auto& field) { members.emplace_back(name, ToJson(field)); });
        return members;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::int64_t>(value);
    } else if constexpr (detail::kIs<T, std::vector>) {
        Json::Array items;
        for (const auto& item : value) items.push_back(ToJson(item));
        return items;
    } else if constexpr (detail::kIs<T, std::optional> || detail::kIs<T, std::shared_ptr>) {
        return value ? ToJson(*value) : Json();
    } else {
        return value;
    }
}

template <class T>
void FromJson(const Json& json, T& value) {
    if constexpr (Record<T>) {
        ForEachField(value, [&](std::string_view name, auto& field) {
            if (const Json* member = json.Find(name)) FromJson(*member, field);
        });
    } else if constexpr (std::is_same_v<T, Json>) {
        value = json;
    } else if constexpr (std::is_same_v<T, bool>) {
        value = json.AsBool(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (json.IsString()) value = json.AsString();
    } else if constexpr (std::is_same_v<T, float>) {
        value = json.AsFloat(value);
    } else if constexpr (std::is_same_v<T, double>) {
        value = json.AsDouble(value);
    } else if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>) {
        value = static_cast<T>(json.AsInt(static_cast<int>(value)));
    } else if constexpr (std::is_integral_v<T>) {
        value = static_cast<T>(json.AsInt64(static_cast<std::int64_t>(value)));
    } else if constexpr (detail::kIs<T, std::vector>) {
        if (!json.IsArray()) return;
        value.clear();
        for (const Json& item : json.Items()) {
            typename T::value_type element{};
            FromJson(item, element);
            value.push_back(std::move(element));
        }
    } else if constexpr (detail::kIs<T, std::optional>) {
        value.reset();
        // Moved in, as some compilers cannot yet default-construct a record nested in the one being read.
        if (!json.IsNull()) FromJson(json, value.emplace(typename T::value_type{}));
    } else {
        value = json.IsNull() ? nullptr : std::make_shared<typename T::element_type>();
        if (value) FromJson(json, *value);
    }
}

template <Record T>
std::string Serialize(const T& record) {
    return ToJson(record).Dump();
}

// Nothing unless the text is a JSON object.
template <Record T>
std::optional<T> Deserialize(std::string_view text) {
    const auto json = Json::Parse(text);
    if (!json || !json->IsObject()) return std::nullopt;
    std::optional<T> record(std::in_place);
    FromJson(*json, *record);
    return record;
}

}  // namespace engine
