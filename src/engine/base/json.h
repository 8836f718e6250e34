#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// A JSON value. Objects keep their keys in order. Reading never throws: what is absent or of another kind
// reads as null, empty or the fallback given.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    Json() = default;
    Json(bool flag) : value(flag) {}
    template <std::integral Integer>
    Json(Integer number) : value(static_cast<std::int64_t>(number)) {}
    Json(double number) : value(number) {}
    // Keeps the digits that the float is written with: 0.1F is 0.1.
    Json(float number);
    Json(std::string text) : value(std::move(text)) {}
    Json(std::string_view text) : value(std::string(text)) {}
    Json(const char* text) : value(std::string(text)) {}
    Json(Array items) : value(std::move(items)) {}
    Json(Object members) : value(std::move(members)) {}

    // Nothing for malformed text, and for nesting deeper than any document of ours.
    static std::optional<Json> Parse(std::string_view text);
    // Whole numbers are written without a fraction.
    std::string Dump(bool pretty = false) const;

    bool IsNull() const { return Is<std::monostate>(); }
    bool IsBool() const { return Is<bool>(); }
    bool IsInteger() const { return Is<std::int64_t>(); }
    bool IsNumber() const { return IsInteger() || Is<double>(); }
    bool IsString() const { return Is<std::string>(); }
    bool IsArray() const { return Is<Array>(); }
    bool IsObject() const { return Is<Object>(); }

    bool AsBool(bool fallback = false) const;
    double AsDouble(double fallback = 0) const;
    // A number too large for a float gives the fallback.
    float AsFloat(float fallback = 0) const;
    // Both cut toward zero and saturate.
    int AsInt(int fallback = 0) const;
    std::int64_t AsInt64(std::int64_t fallback = 0) const;
    const std::string& AsString() const;
    const Array& Items() const;
    const Object& Members() const;

    const Json* Find(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    const Json& operator[](std::string_view key) const;
    const Json& At(std::size_t index) const;

    // These turn a value of another kind into an object or an array first.
    Json& Set(std::string_view key, Json member);
    Json& Add(Json item);

    bool operator==(const Json& other) const;

private:
    template <class Kind>
    bool Is() const {
        return std::holds_alternative<Kind>(value);
    }

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> value;
};

}  // namespace engine
