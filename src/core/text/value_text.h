#pragma once

#include <string>
#include <type_traits>

#include "engine/base/culture.h"
#include "engine/base/describe.h"
#include "engine/base/type_name.h"

namespace Varnolt::Util {

// Any value as a log line shows it. An empty pointer is no text, and a class without ToString() is its type's name.
template <class T>
std::string ValueText(const T& value) {
    if constexpr (requires { value.ToString(); }) {
        return value.ToString();
    } else if constexpr (std::is_convertible_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_same_v<T, char>) {
        return {value};
    } else if constexpr (engine::NamedEnum<T>) {
        return engine::EnumName(value);
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<long long>(value));
    } else if constexpr (std::is_unsigned_v<T>) {
        return std::to_string(value);
    } else if constexpr (std::is_arithmetic_v<T>) {
        return engine::Culture::Current().ToString(value);
    } else if constexpr (requires { *value, static_cast<bool>(value); }) {
        return value ? ValueText(*value) : "";
    } else {
        return engine::FullTypeName(typeid(value));
    }
}

}  // namespace Varnolt::Util
