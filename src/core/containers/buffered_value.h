#pragma once

#include <string>
#include <utility>

#include "core/text/value_text.h"

namespace Varnolt::Util {

// A value that remembers whether it has changed since it was last confirmed.
template <class T>
class BufferedValue {
public:
    BufferedValue() = default;
    explicit BufferedValue(T value) : value(std::move(value)), isChanged(true) {}

    const T& Value() const { return value; }
    bool IsChanged() const { return isChanged; }

    void SetValue(T newValue) {
        // NOLINTNEXTLINE(misc-redundant-expression): only a value that is not a number is unequal to itself
        const bool bothNotANumber = !(newValue == newValue) && !(value == value);
        if (newValue == value || bothNotANumber) return;
        value = std::move(newValue);
        isChanged = true;
    }

    const T& Confirm() {
        isChanged = false;
        return value;
    }

    std::string ToString() const { return ValueText(value) + ", " + ValueText(isChanged); }

private:
    T value{};
    bool isChanged = false;
};

}  // namespace Varnolt::Util
