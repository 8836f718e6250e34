/*
 * Cuts text into words and numbers and throws on malformed numbers; Numbers and Rows are both
 * built on Split, so a run of separators counts as one.
 */
#include "bake/base/text.h"

#include <charconv>
#include <cmath>

#include "bake/base/error.h"

namespace bake {

std::vector<std::string> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (auto start = text.find_first_not_of(separators); start != text.npos;) {
        const auto end = text.find_first_of(separators, start);
        pieces.emplace_back(text.substr(start, end - start));
        // For the last piece `end` is npos: substr stops at the end of the text, and the search
        // from npos finds nothing, which ends the loop.
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

double Number(std::string_view text) {
    double value = 0;
    const auto [end, failure] = std::from_chars(text.begin(), text.end(), value);
    // from_chars is content with a leading number and also reads infinities, so "12px" fails on
    // the end check and "inf" on isfinite.
    if (failure != std::errc() || end != text.end() || !std::isfinite(value)) throw Error("'{}' is not a number", text);
    return value;
}

std::vector<double> Numbers(std::string_view text, std::size_t least, std::size_t most) {
    std::vector<double> numbers;
    for (const auto& piece : Split(text)) numbers.push_back(Number(piece));
    if (numbers.size() < least || numbers.size() > most) throw Error("'{}' has the wrong count of numbers", text);
    return numbers;
}

std::vector<std::vector<std::string>> Rows(std::string_view text) {
    std::vector<std::vector<std::string>> rows;
    for (const auto& line : Split(text, "\r\n")) {
        auto words = Split(line, " \t");
        if (!words.empty() && !words.front().starts_with('#')) rows.push_back(std::move(words));
    }
    return rows;
}

}  // namespace bake
