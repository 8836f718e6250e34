#pragma once

#include <optional>
#include <string>
#include <string_view>

// Texts are UTF-8 throughout the engine, and raw bytes travel in strings too.
namespace engine {

// The standard alphabet, filled with "=".
std::string ToBase64(std::string_view bytes);
// Nothing for malformed input. White space is ignored.
std::optional<std::string> FromBase64(std::string_view text);

// The 16 bytes of the digest.
std::string Md5(std::string_view bytes);
// Two lower-case digits for each byte.
std::string ToHex(std::string_view bytes);

// Both put U+FFFD for what is malformed.
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view text);

// No byte-order mark is written or expected. Nothing for an odd number of bytes.
std::string ToUtf16LeBytes(std::string_view text);
std::optional<std::string> FromUtf16LeBytes(std::string_view bytes);

}  // namespace engine
