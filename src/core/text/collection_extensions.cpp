/*
 * Reads a bool, or splits a list, out of plain text.
 */
#include "core/text/collection_extensions.h"

#include <algorithm>

namespace Varnolt::Util::CollectionExtensions {

std::optional<bool> ParseBool(std::string_view text) {
    const auto reads = [word = engine::Trim(text)](std::string_view lowerCase) {
        // Only the word is folded, and only in A to Z, so the text it is compared with must
        // already be lower case.
        return std::ranges::equal(word, lowerCase, {}, [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    };
    if (reads("true")) return true;
    if (reads("false")) return false;
    return std::nullopt;
}

std::vector<std::string> ToStringList(std::string_view s, char separator) {
    std::vector<std::string> parts;
    if (separator == '\0' || IsNullOrEmpty(s)) return parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = s.find(separator, start);
        // For the last part end is npos, and substr stops where the text does; "a,,b," gives "a",
        // "", "b" and "".
        parts.emplace_back(s.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

}  // namespace Varnolt::Util::CollectionExtensions
