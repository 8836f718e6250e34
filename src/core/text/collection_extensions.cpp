#include "core/text/collection_extensions.h"

#include <algorithm>

namespace Varnolt::Util::CollectionExtensions {

std::optional<bool> ParseBool(std::string_view text) {
    const auto reads = [word = engine::Trim(text)](std::string_view lowerCase) {
        return std::ranges::equal(word, lowerCase, {}, [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    };
    if (reads("true")) return true;
    if (reads("false")) return false;
    return std::nullopt;
}

std::vector<std::string> ToStringList(std::string_view s, char separator) {
    std::vector<std::string> parts;
    if (separator == '\0' || IsNullOrEmpty(s)) return parts;
    for (const auto part : std::views::split(s, separator)) parts.emplace_back(part.begin(), part.end());
    return parts;
}

}  // namespace Varnolt::Util::CollectionExtensions
