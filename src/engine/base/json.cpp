/*
 * Converts between text and Json values by way of an nlohmann ordered document. Parse builds a
 * document and copies it into a Json tree; Dump copies the tree back and prints it. Readers check
 * which kind the variant holds and otherwise hand out the fallback, a shared empty value or kNull,
 * so lookups can be chained through members that are absent.
 */
#include "engine/base/json.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/math.h"

namespace engine {
namespace {

using Document = nlohmann::ordered_json;
using Int64Limits = std::numeric_limits<std::int64_t>;

constexpr int kDeepestNesting = 64;
const Json kNull;

Json FromDocument(const Document& document) {
    if (document.is_boolean()) return document.get<bool>();
    if (document.is_string()) return document.get<std::string>();
    if (document.is_number()) {
        // Integers past the signed range are kept as doubles: 9223372036854775808 would turn
        // negative as an int64.
        const bool tooLarge = document.is_number_unsigned() && document.get<std::uint64_t>() > Int64Limits::max();
        return document.is_number_float() || tooLarge ? Json(document.get<double>()) : document.get<std::int64_t>();
    }
    if (document.is_array()) {
        Json::Array items;
        for (const Document& item : document) items.push_back(FromDocument(item));
        return items;
    }
    if (!document.is_object()) return {};
    Json::Object members;
    for (const auto& member : document.items()) members.emplace_back(member.key(), FromDocument(member.value()));
    return members;
}

Document ToDocument(const Json& json) {
    if (json.IsBool()) return json.AsBool();
    if (json.IsString()) return json.AsString();
    if (json.IsNumber()) {
        const double number = json.AsDouble();
        // A double of 3.0 is written as 3, while 2.5 and doubles from 1e15 up stay floating.
        // Infinity and not-a-number fail this test too, and the library prints them as null.
        const bool whole = json.IsInteger() || (std::abs(number) < 1e15 && number == std::trunc(number));
        return whole ? Document(json.AsInt64()) : Document(number);
    }
    if (json.IsNull()) return nullptr;
    Document document = json.IsArray() ? Document::array() : Document::object();
    for (const Json& item : json.Items()) document.push_back(ToDocument(item));
    for (const auto& [key, member] : json.Members()) document[key] = ToDocument(member);
    return document;
}

template <class Kind, class Variant>
const Kind& HeldOrEmpty(const Variant& value) {
    static const Kind kEmpty;
    const Kind* held = std::get_if<Kind>(&value);
    return held ? *held : kEmpty;
}

}  // namespace

Json::Json(float number) {
    char digits[32];
    double widened = number;
    std::from_chars(digits, std::to_chars(std::begin(digits), std::end(digits), number).ptr, widened);
    value = widened;
}

std::optional<Json> Json::Parse(std::string_view text) {
    bool tooDeep = false;
    const auto limitDepth = [&tooDeep](int depth, Document::parse_event_t, Document&) {
        // Refusing a value merely leaves it out, so the flag is what tells a cut-down document
        // from a whole one. The limit also bounds the recursion in FromDocument.
        tooDeep |= depth > kDeepestNesting;
        return !tooDeep;
    };
    const Document document = Document::parse(text, limitDepth, /*allow_exceptions=*/false);
    if (tooDeep || document.is_discarded()) return std::nullopt;
    return FromDocument(document);
}

std::string Json::Dump(bool pretty) const {
    // Bytes that are not valid UTF-8 come out as the replacement character; the library's default
    // would throw.
    return ToDocument(*this).dump(pretty ? 2 : -1, ' ', false, Document::error_handler_t::replace);
}

bool Json::AsBool(bool fallback) const {
    return IsBool() ? std::get<bool>(value) : fallback;
}

double Json::AsDouble(double fallback) const {
    if (IsInteger()) return static_cast<double>(std::get<std::int64_t>(value));
    return IsNumber() ? std::get<double>(value) : fallback;
}

float Json::AsFloat(float fallback) const {
    const auto number = static_cast<float>(AsDouble(fallback));
    return std::isfinite(number) ? number : fallback;
}

int Json::AsInt(int fallback) const {
    // Not-a-number gives 0 here, whereas AsInt64 gives the fallback for it.
    return Truncate(AsDouble(fallback));
}

std::int64_t Json::AsInt64(std::int64_t fallback) const {
    if (IsInteger()) return std::get<std::int64_t>(value);
    if (!IsNumber() || std::isnan(AsDouble())) return fallback;
    // The cast below is undefined from 2^63 up, so such numbers, infinities included, saturate
    // first.
    if (std::abs(AsDouble()) >= 0x1p63) return AsDouble() < 0 ? Int64Limits::min() : Int64Limits::max();
    return static_cast<std::int64_t>(AsDouble());
}

const std::string& Json::AsString() const {
    return HeldOrEmpty<std::string>(value);
}

const Json::Array& Json::Items() const {
    return HeldOrEmpty<Array>(value);
}

const Json::Object& Json::Members() const {
    return HeldOrEmpty<Object>(value);
}

const Json* Json::Find(std::string_view key) const {
    for (const auto& [name, member] : Members()) {
        if (name == key) return &member;
    }
    return nullptr;
}

const Json& Json::operator[](std::string_view key) const {
    const Json* member = Find(key);
    return member ? *member : kNull;
}

const Json& Json::At(std::size_t index) const {
    return index < Items().size() ? Items()[index] : kNull;
}

// A known key keeps its place and only its value changes. A new one goes to the end, which may
// leave earlier results of Find dangling.
Json& Json::Set(std::string_view key, Json member) {
    if (!IsObject()) value = Object();
    auto& members = std::get<Object>(value);
    const auto known = std::ranges::find(members, key, &Object::value_type::first);
    if (known == members.end()) {
        members.emplace_back(key, std::move(member));
    } else {
        known->second = std::move(member);
    }
    return *this;
}

Json& Json::Add(Json item) {
    if (!IsArray()) value = Array();
    std::get<Array>(value).push_back(std::move(item));
    return *this;
}

bool Json::operator==(const Json& other) const {
    // 1 equals 1.0, also deep inside arrays and objects, whose items are compared with this
    // operator. Two integers skip the detour through double, which would blur values past 2^53.
    if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger()) return AsDouble() == other.AsDouble();
    return value == other.value;
}

}  // namespace engine
