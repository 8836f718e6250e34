#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A whole number of any size. Immutable, and cheap to copy.
class BigInteger {
public:
    BigInteger(std::int64_t number = 0);
    // Declared so that there is no move, which would leave a number without a value.
    BigInteger(const BigInteger&) = default;
    BigInteger& operator=(const BigInteger&) = default;

    // An optional sign and decimal digits, with white space around them at most.
    static std::optional<BigInteger> Parse(std::string_view text);
    std::string ToString() const;

    BigInteger operator+(const BigInteger& other) const;
    BigInteger operator-(const BigInteger& other) const;
    BigInteger operator*(const BigInteger& other) const;
    std::strong_ordering operator<=>(const BigInteger& other) const;
    bool operator==(const BigInteger& other) const { return std::is_eq(*this <=> other); }

private:
    struct Digits;
    explicit BigInteger(Digits value);

    std::shared_ptr<const Digits> digits;
};

}  // namespace engine
