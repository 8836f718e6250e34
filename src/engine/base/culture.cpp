/*
 * Reads and writes numbers, changes case and sorts by the rules of a locale, with ICU supplying
 * those rules. Parsing first rewrites the text into the plain C form ("-1234.5e3") and hands that
 * to std::from_chars; writing goes the other way, from the plain form to the culture's symbols.
 * Copies of a Culture share one Rules, whose locale and symbols are set in the constructor and
 * whose collator is added by the first Compare.
 */
#include "engine/base/culture.h"

#include <unicode/coll.h>
#include <unicode/dcfmtsym.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/base/format.h"
#include "engine/base/statics.h"

namespace engine {

struct Culture::Rules {
    icu::Locale locale = icu::Locale::getRoot();
    // The defaults are the invariant culture's symbols, so a Rules that nobody fills in is already
    // valid.
    NumberSymbols numbers;
    std::unique_ptr<icu::Collator> collator;  // made on first use
};

namespace {

// Static is asked by type alone, so the current and the invariant culture each need a type of
// their own.
struct CurrentCulture {
    Culture culture;
};

struct InvariantCulture {
    Culture culture;
};

icu::StringPiece Piece(std::string_view text) {
    return {text.data(), static_cast<int>(text.size())};
}

std::string Narrow(const icu::UnicodeString& text) {
    std::string narrow;
    return text.toUTF8String(narrow);
}

// Takes the prefix off the text if it is there. An empty prefix counts as not found, which lets
// loops over Skip end even if a culture has an empty symbol.
bool Skip(std::string_view& text, std::string_view prefix) {
    if (prefix.empty() || !text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

// The ASCII signs serve in every culture, beside its own.
void MoveSign(std::string_view& text, const NumberSymbols& symbols, std::string& plain) {
    // Only a minus is written to the plain form; a plus is dropped, because std::from_chars does
    // not accept one.
    if (Skip(text, symbols.minus) || Skip(text, "-")) {
        plain += '-';
    } else if (!Skip(text, symbols.plus)) {
        Skip(text, "+");
    }
}

// Moves the leading digits, perhaps none, from the text to the plain form and tells whether there
// were any.
bool MoveDigits(std::string_view& text, std::string& plain) {
    const std::string_view digits = text.substr(0, text.find_first_not_of("0123456789"));
    plain += digits;
    return Skip(text, digits);
}

// Nobody types the no-break spaces that some cultures group with.
bool SkipGroup(std::string_view& text, std::string_view group) {
    return Skip(text, group) || ((group == "\u00a0" || group == "\u202f") && Skip(text, " "));
}

template <class Number>
std::optional<Number> FromPlain(const std::string& plain) {
    Number number{};
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), number);
    // from_chars stops quietly at the first character it cannot use, so "1e" would pass as 1
    // without the check of the end.
    if (error != std::errc() || end != plain.data() + plain.size()) return std::nullopt;
    return number;
}

// A minus before a nonzero number fails for the unsigned types, since from_chars takes no sign
// there. A number out of range, such as 300 for 8 bits, fails as well.
template <class Integer>
std::optional<Integer> ParseInteger(std::string_view text, const NumberSymbols& symbols) {
    std::string plain;
    MoveSign(text, symbols, plain);
    if (!MoveDigits(text, plain) || !text.empty()) return std::nullopt;
    if (plain.find_first_not_of("-0") == std::string::npos) return 0;  // "-0" fits the unsigned types too
    return FromPlain<Integer>(plain);
}

// In German, "-1.234,5e3" becomes "-1234.5e3": the sign is moved, groups are dropped and the comma
// turns into a point. The steps follow the order of the parts in a number, and whatever they leave
// over makes the parse fail.
template <class Float>
std::optional<Float> ParseFloat(std::string_view text, const NumberSymbols& symbols) {
    using Limits = std::numeric_limits<Float>;
    if (text == symbols.notANumber) return Limits::quiet_NaN();
    std::string plain;
    MoveSign(text, symbols, plain);
    // The sign is already off, so plain is either empty or "-" and decides which infinity it is.
    if (text == symbols.infinity) return plain.empty() ? Limits::infinity() : -Limits::infinity();

    // Separators are taken only after a first digit, and the size of the groups is not checked:
    // "1,2,3" reads as 123 in the invariant culture.
    if (MoveDigits(text, plain)) {
        while (SkipGroup(text, symbols.group)) MoveDigits(text, plain);
    }
    if (Skip(text, symbols.decimal)) MoveDigits(text, plain += '.');
    // The exponent's sign may be the culture's own too, so it goes through MoveSign like the first
    // one.
    if (Skip(text, "e") || Skip(text, "E")) {
        MoveSign(text, symbols, plain += 'e');
        MoveDigits(text, plain);
    }
    if (!text.empty()) return std::nullopt;
    if (const auto number = FromPlain<Float>(plain)) return number;
    // Too small to hold is zero; too large is a failure.
    const auto wide = FromPlain<long double>(plain);
    // As a float, "1e-50" is out of range above but is below 1 here, and the cast makes it 0;
    // "1e50" is not below 1 and fails. For malformed text wide is empty.
    return wide && std::abs(*wide) < 1 ? std::optional<Float>(static_cast<Float>(*wide)) : std::nullopt;
}

// Only the leading minus becomes the culture's. One in the exponent stays ASCII, which MoveSign
// reads back in every culture. With a decimal comma, "1.5e-07" gives "1,5E-07".
std::string Localized(std::string_view plain, const NumberSymbols& symbols) {
    // Tested before the sign is taken, so "-nan" loses its minus.
    if (plain.ends_with("nan")) return symbols.notANumber;
    std::string text = Skip(plain, "-") ? symbols.minus : "";
    if (plain == "inf") return text + symbols.infinity;
    for (const char c : plain) text += c == '.' ? symbols.decimal : std::string(1, c == 'e' ? 'E' : c);
    return text;
}

}  // namespace

Culture::Culture() : rules(std::make_shared<Rules>()) {}

// The default constructor has run by now, and rules is changed only after the last check. An early
// return therefore leaves a whole invariant culture, never a mixture.
Culture::Culture(std::string_view tag) : Culture() {
    icu::Locale locale = icu::Locale::createCanonical(std::string(tag).c_str());
    if (locale.isBogus() || *locale.getISO3Language() == '\0') return;

    // Numbers are always written in the digits 0 to 9, so the symbols must be those that go with them.
    UErrorCode status = U_ZERO_ERROR;
    locale.setKeywordValue("numbers", "latn", status);
    using Symbols = icu::DecimalFormatSymbols;
    const Symbols symbols(locale, status);
    if (U_FAILURE(status)) return;
    const auto symbol = [&](Symbols::ENumberFormatSymbol which) { return Narrow(symbols.getSymbol(which)); };
    rules->locale = locale;
    rules->numbers = {symbol(Symbols::kDecimalSeparatorSymbol), symbol(Symbols::kGroupingSeparatorSymbol),
                      symbol(Symbols::kPlusSignSymbol),         symbol(Symbols::kMinusSignSymbol),
                      symbol(Symbols::kInfinitySymbol),         symbol(Symbols::kNaNSymbol)};
}

const Culture& Culture::Current() {
    return Static<CurrentCulture>().culture;
}

const Culture& Culture::Invariant() {
    return Static<InvariantCulture>().culture;
}

// Replaces the culture inside the static object. Copies taken earlier keep the old rules.
void Culture::SetCurrent(Culture culture) {
    Static<CurrentCulture>().culture = std::move(culture);
}

const NumberSymbols& Culture::Numbers() const {
    return rules->numbers;
}

template <class Number>
std::optional<Number> Culture::Parse(std::string_view text) const {
    if constexpr (std::is_integral_v<Number>) {
        return ParseInteger<Number>(Trim(text), Numbers());
    } else {
        return ParseFloat<Number>(Trim(text), Numbers());
    }
}

// The template's body is visible only in this file, so each type that callers use needs a line
// here, or linking fails.
template std::optional<std::int8_t> Culture::Parse(std::string_view) const;
template std::optional<std::int16_t> Culture::Parse(std::string_view) const;
template std::optional<std::int32_t> Culture::Parse(std::string_view) const;
template std::optional<std::int64_t> Culture::Parse(std::string_view) const;
template std::optional<std::uint8_t> Culture::Parse(std::string_view) const;
template std::optional<std::uint16_t> Culture::Parse(std::string_view) const;
template std::optional<std::uint32_t> Culture::Parse(std::string_view) const;
template std::optional<std::uint64_t> Culture::Parse(std::string_view) const;
template std::optional<float> Culture::Parse(std::string_view) const;
template std::optional<double> Culture::Parse(std::string_view) const;

std::string Culture::ToString(std::int64_t number) const {
    return Localized(std::to_string(number), Numbers());
}

std::string Culture::ToString(float number) const {
    return Localized(Format("{}", number), Numbers());
}

std::string Culture::ToString(double number) const {
    return Localized(Format("{}", number), Numbers());
}

std::string Culture::ToFixed(double number, int decimals) const {
    return Localized(Format("{:.{}f}", number, decimals), Numbers());
}

// The locale matters: in Turkish, "i" becomes a dotted capital. The length can change as well, as
// "ß" becomes "SS".
std::string Culture::ToUpper(std::string_view text) const {
    return Narrow(icu::UnicodeString::fromUTF8(Piece(text)).toUpper(rules->locale));
}

std::string Culture::ToLower(std::string_view text) const {
    return Narrow(icu::UnicodeString::fromUTF8(Piece(text)).toLower(rules->locale));
}

int Culture::Compare(std::string_view a, std::string_view b) const {
    UErrorCode status = U_ZERO_ERROR;
    // The collator lands in the shared rules, so copies of this culture use it too.
    if (!rules->collator) rules->collator.reset(icu::Collator::createInstance(rules->locale, status));
    if (!rules->collator) throw std::runtime_error(Format("No collation rules: {}", u_errorName(status)));
    return rules->collator->compareUTF8(Piece(a), Piece(b), status);
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty string is found at every position, so the loop would never end.
    if (from.empty()) return text;
    // The search goes on behind what was put in. Otherwise replacing "a" with "aa" would find its
    // own result for ever.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    // For nothing but white space the first search gives npos, and min makes that the whole
    // length. The second search then gives npos as well, and npos + 1 wraps to 0, so the result is
    // empty.
    text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
    return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

}  // namespace engine
