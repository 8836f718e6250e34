#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct NumberSymbols {
    std::string decimal = ".", group = ",", plus = "+", minus = "-", infinity = "Infinity", notANumber = "NaN";
};

// How a language and region write numbers, change case and sort. Cheap to copy.
class Culture {
public:
    // The invariant culture: English conventions, of no region.
    Culture();
    // From a tag such as "de-DE" or "pt_BR". An empty or unknown tag gives the invariant culture.
    explicit Culture(std::string_view tag);

    // The running app's, the player's: for what the player reads and writes. Invariant until set.
    static const Culture& Current();
    // For numbers written the same on every phone, as in tables from a server.
    static const Culture& Invariant();
    static void SetCurrent(Culture culture);

    const NumberSymbols& Numbers() const;

    // The parsers take the whole text or nothing; white space may surround it. An integer is a sign and digits. A
    // float may also have group separators, a fraction and an exponent, or be infinity or not-a-number.
    // They exist for the integers of 8 to 64 bits, float and double.
    template <class Number>
    std::optional<Number> Parse(std::string_view text) const;

    // The shortest digits that read back as the same value, without groups.
    std::string ToString(std::int64_t number) const;
    std::string ToString(int number) const { return ToString(std::int64_t{number}); }
    std::string ToString(float number) const;
    std::string ToString(double number) const;
    std::string ToFixed(double number, int decimals) const;

    std::string ToUpper(std::string_view text) const;
    std::string ToLower(std::string_view text) const;
    // Negative, 0 or positive, in dictionary order.
    int Compare(std::string_view a, std::string_view b) const;

private:
    struct Rules;
    std::shared_ptr<Rules> rules;
};

// Without the ASCII white space at either end.
std::string_view Trim(std::string_view text);
// What is put in is not searched again. An empty `from` matches nothing.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

}  // namespace engine
