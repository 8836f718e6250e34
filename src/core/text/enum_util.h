#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/describe.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/type_name.h"

// For enumerations declared with ENGINE_ENUM. Where no value can be found, these log an error and give the value 0.
namespace Varnolt::Util::EnumUtil {

// Gives up after twenty draws.
template <class T>
T GetRandomValueWithIgnoreValues(const std::vector<T>& ignoreValues) {
    constexpr int kMostDraws = 20;
    std::vector<T> values;
    engine::ForEachEnumerator<T>([&](std::string_view, T value) { values.push_back(value); });
    for (int draw = 0; draw < kMostDraws && !values.empty(); ++draw) {
        const T value = values[engine::Random::Range(0, static_cast<int>(values.size()))];
        if (std::ranges::find(ignoreValues, value) == ignoreValues.end()) return value;
    }
    engine::Log::Error("[EnumUtil.GetRandomValue] 해당 enum 은 값이 하나도 없습니다. enum: " +
                       engine::TypeName(typeid(T)));
    return T();
}

template <class T>
T GetRandomValueWithIgnoreValue(T ignoreValue) {
    return GetRandomValueWithIgnoreValues<T>({ignoreValue});
}

template <class T>
T GetRandomValue() {
    return GetRandomValueWithIgnoreValues<T>({});
}

}  // namespace Varnolt::Util::EnumUtil
