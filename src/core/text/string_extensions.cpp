/*
 * Converts text between forms. Code that counts, cuts or changes single characters goes to UTF-16
 * units and back, while hashing and joining use the bytes as given. Short and DecodeFromBase64
 * throw on bad input; MemberText answers with an empty text instead, from which DecodeTo resets
 * the field.
 */
#include "core/text/string_extensions.h"

#include <stdexcept>

#include "engine/base/encoding.h"
#include "engine/base/format.h"

namespace Varnolt::Util::StringExtensions {

std::string Md5Sum(std::string_view strToEncrypt) {
    return engine::ToHex(engine::Md5(strToEncrypt));
}

std::string ConvertClassString(std::string_view inValue) {
    std::u16string result;
    char16_t previous = u'_';
    for (const char16_t unit : engine::ToUtf16(inValue)) {
        // Starting from '_' capitalises the first letter too. Underscores are dropped except for
        // one at the very start: "__ad_id" gives "_AdId".
        if (previous == u'_' && (unit != u'_' || result.empty())) {
            // A letter whose capital is two letters, and half a surrogate pair, stay as they are.
            const std::u16string upper =
                engine::ToUtf16(engine::Culture::Current().ToUpper(engine::ToUtf8({&unit, 1})));
            result += upper.size() == 1 && upper[0] != u'\ufffd' ? upper[0] : unit;
        } else if (unit != u'_') {
            result += unit;
        }
        previous = unit;
    }
    return engine::ToUtf8(result);
}

std::string Short(std::string_view o, int length) {
    if (length < 0) throw std::invalid_argument("Short needs a length of 0 or more");
    const std::u16string units = engine::ToUtf16(o);
    // With length 7, a text of seven units comes back whole; one of eight is cut to seven plus the
    // dots.
    return length >= std::ssize(units) ? std::string(o) : engine::ToUtf8(units.substr(0, length)) + "...";
}

std::string EncodeToBase64(std::string_view txt) {
    return engine::ToBase64(engine::ToUtf16LeBytes(txt));
}

std::string DecodeFromBase64(std::string_view base64) {
    const auto bytes = engine::FromBase64(base64);
    const auto text = bytes ? engine::FromUtf16LeBytes(*bytes) : std::nullopt;
    if (!text) throw std::invalid_argument("The text is not Base64 of UTF-16");
    return *text;
}

std::string Unicode(std::string_view o) {
    return engine::ToUtf8(engine::ToUtf16(o));
}

std::string UTF8(std::string_view str) {
    std::string escaped;
    // A character beyond U+FFFF is two units, so it becomes two escapes.
    for (const int unit : engine::ToUtf16(str)) {
        escaped +=
            unit >= ' ' && unit <= '~' ? std::string(1, static_cast<char>(unit)) : engine::Format("\\u{:04x}", unit);
    }
    return escaped;
}

std::string Join(const std::vector<std::string>& texts, std::string_view delemiter) {
    std::string joined;
    for (const std::string& text : texts) {
        // Comparing addresses, not contents, keeps the separator after an empty first text: "" and
        // "a" give ",a".
        if (&text != texts.data()) joined += delemiter;
        joined += text;
    }
    return joined;
}

std::string detail::MemberText(const engine::Json& object, std::string_view name) {
    const engine::Json* member = object.Find(name);
    if (!member || member->IsArray() || member->IsObject()) return "";
    // A string gives its bare contents and other kinds their JSON form, so 5 and "5" read the
    // same.
    return member->IsString() ? member->AsString() : member->Dump();
}

}  // namespace Varnolt::Util::StringExtensions
