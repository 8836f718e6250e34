#pragma once

#include <cstdint>
#include <string>

namespace Varnolt::Core::AnalyticsV2 {

// A named value: a parameter of a custom event, or a user property.
template <class T>
struct CustomEventParam {
    CustomEventParam() = default;
    CustomEventParam(std::string name, T value) : Name(std::move(name)), Value(std::move(value)) {}

    std::string Name;
    T Value{};
};

using CustomEventStringParam = CustomEventParam<std::string>;
using CustomEventLongParam = CustomEventParam<std::int64_t>;
using CustomEventDoubleParam = CustomEventParam<double>;

}  // namespace Varnolt::Core::AnalyticsV2
