/*
 * Whole numbers of any size on top of Boost's cpp_int, which stays out of the header because that
 * only declares Digits. Arithmetic reads both operands and wraps the result in a new shared
 * Digits, so numbers that share one are never changed.
 */
#include "engine/base/big_integer.h"

#include <boost/multiprecision/cpp_int.hpp>

#include "engine/base/culture.h"

namespace engine {

using boost::multiprecision::cpp_int;

struct BigInteger::Digits {
    cpp_int value;
};

BigInteger::BigInteger(std::int64_t number) : BigInteger(Digits{number}) {}

BigInteger::BigInteger(Digits value) : digits(std::make_shared<Digits>(std::move(value))) {}

std::optional<BigInteger> BigInteger::Parse(std::string_view text) {
    text = Trim(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    // One sign is off by now, so a second one, as in "--5", or a sign alone is refused here.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;

    // Boost would read a leading zero as the mark of an octal number.
    text.remove_prefix(std::min(text.find_first_not_of('0'), text.size() - 1));
    // At least one digit is left: "-007" arrives as "7" and "000" as "0". The minus goes back in
    // front.
    return BigInteger(Digits{cpp_int((negative ? "-" : "") + std::string(text))});
}

std::string BigInteger::ToString() const {
    return digits->value.str();
}

BigInteger BigInteger::operator+(const BigInteger& other) const {
    return BigInteger(Digits{digits->value + other.digits->value});
}

BigInteger BigInteger::operator-(const BigInteger& other) const {
    return BigInteger(Digits{digits->value - other.digits->value});
}

BigInteger BigInteger::operator*(const BigInteger& other) const {
    return BigInteger(Digits{digits->value * other.digits->value});
}

std::strong_ordering BigInteger::operator<=>(const BigInteger& other) const {
    return digits->value.compare(other.digits->value) <=> 0;
}

}  // namespace engine
