/*
 * Converts between raw bytes, Base64, hex, UTF-8 and UTF-16, and computes MD5 digests. OpenSSL
 * does the Base64 and the digest, and ICU the Unicode. The little-endian functions build on
 * ToUtf16 and ToUtf8 and only split or join the units. Sizes are passed to both libraries as int.
 */
#include "engine/base/encoding.h"

#include <openssl/evp.h>
#include <unicode/unistr.h>

#include <stdexcept>

#include "engine/base/format.h"

namespace engine {
namespace {

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* WritableBytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

}  // namespace

std::string ToBase64(std::string_view bytes) {
    // Every 3 bytes or part of them take 4 characters, and EVP_EncodeBlock adds a terminating
    // zero. For 4 bytes that makes 9, cut to 8 by the resize.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(WritableBytes(text), Bytes(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string packed(text);
    std::erase_if(packed, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // OpenSSL takes "=" anywhere, as a zero, and passes over some trailing rubbish.
    const std::size_t digits = std::min(
        packed.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"), packed.size());
    const std::string_view fill = std::string_view(packed).substr(digits);
    // The fill is everything from the first character outside the alphabet, so "=QQ=" or a stray
    // letter behind the "=" is refused here.
    if (packed.size() % 4 != 0 || !(fill.empty() || fill == "=" || fill == "==")) return std::nullopt;

    std::string bytes(packed.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(WritableBytes(bytes), Bytes(packed), static_cast<int>(packed.size())) < 0) return std::nullopt;
    // EVP_DecodeBlock counts fill as zero bytes. "QQ==" decodes to 3 bytes, and taking off 2
    // leaves "A".
    bytes.resize(bytes.size() - fill.size());
    return bytes;
}

std::string Md5(std::string_view bytes) {
    std::string digest(16, '\0');
    if (EVP_Digest(bytes.data(), bytes.size(), WritableBytes(digest), nullptr, EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("MD5 is not available");
    }
    return digest;
}

std::string ToHex(std::string_view bytes) {
    std::string text;
    // Unsigned, or bytes from 0x80 up could turn into negative numbers.
    for (const unsigned char byte : bytes) text += Format("{:02x}", byte);
    return text;
}

std::u16string ToUtf16(std::string_view text) {
    const auto wide = icu::UnicodeString::fromUTF8({text.data(), static_cast<int>(text.size())});
    // The length is given because ICU's buffer need not end in a zero.
    return {wide.getBuffer(), static_cast<std::size_t>(wide.length())};
}

std::string ToUtf8(std::u16string_view text) {
    std::string narrow;
    icu::UnicodeString(text.data(), static_cast<int>(text.size())).toUTF8String(narrow);
    return narrow;
}

std::string ToUtf16LeBytes(std::string_view text) {
    std::string bytes;
    for (const char16_t unit : ToUtf16(text)) {
        // Low byte first: U+20AC becomes ac 20.
        bytes += static_cast<char>(unit & 0xff);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

std::optional<std::string> FromUtf16LeBytes(std::string_view bytes) {
    if (bytes.size() % 2 != 0) return std::nullopt;
    std::u16string units;
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        // Bytes makes both halves unsigned, so a low byte from 0x80 up cannot spill into the high
        // one.
        units += static_cast<char16_t>(Bytes(bytes)[i] | Bytes(bytes)[i + 1] << 8);
    }
    return ToUtf8(units);
}

}  // namespace engine
