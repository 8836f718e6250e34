/*
 * Turns file paths into text and back, and loads pictures through that text. PathText leaves a
 * plain path alone and otherwise writes a leading mark and hex escapes; FilePath undoes this, and
 * LoadImageAtPath calls it before it touches the disk. The two must agree on the mark and the
 * escapes, since stored documents can hold the text.
 */
#include "engine/platform/gallery.h"

#include <filesystem>

#include "engine/base/encoding.h"
#include "engine/base/files.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// An absolute path never starts with it.
constexpr char kEscaped = '%';

// Passes only text that comes back byte for byte from a trip through UTF-16.
bool IsUtf8(std::string_view text) {
    return ToUtf8(ToUtf16(text)) == text;
}

int HexDigit(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    return -1;
}

}  // namespace

std::string Gallery::PathText(const std::string& filePath) {
    // A valid path that starts with the mark is escaped too, or FilePath would misread it: %a
    // becomes %%25a, and %a again on the way back.
    if (IsUtf8(filePath) && !filePath.starts_with(kEscaped)) return filePath;
    std::string text(1, kEscaped);
    for (const char byte : filePath) {
        const auto value = static_cast<unsigned char>(byte);
        if (value < 0x20 || value >= 0x7F || byte == kEscaped) {
            text += kEscaped;
            text += ToHex(std::string_view(&byte, 1));
        } else {
            text += byte;
        }
    }
    return text;
}

std::string Gallery::FilePath(std::string_view pathText) {
    if (!pathText.starts_with(kEscaped)) return std::string(pathText);
    std::string path;
    for (std::size_t i = 1; i < pathText.size(); ++i) {
        // A mark without two hex digits after it is kept as it stands.
        const bool isEscape = pathText[i] == kEscaped && i + 2 < pathText.size() && HexDigit(pathText[i + 1]) >= 0 &&
                              HexDigit(pathText[i + 2]) >= 0;
        if (!isEscape) {
            path += pathText[i];
            continue;
        }
        path += static_cast<char>(HexDigit(pathText[i + 1]) * 16 + HexDigit(pathText[i + 2]));
        i += 2;
    }
    return path;
}

TexturePtr Gallery::LoadImageAtPath(const std::string& pathText) {
    const std::string path = FilePath(pathText);
    if (!files::Exists(path)) throw FileNotFoundError(pathText);
    // Far beyond any camera's file, and checked first, because the file is read whole.
    constexpr std::uintmax_t kLargestFile = 256 << 20;
    std::error_code error;
    // When the size cannot be read, file_size returns the largest value there is, so that case
    // ends here too.
    if (std::filesystem::file_size(path, error) > kLargestFile) return nullptr;
    const auto bytes = files::Read(path);
    auto picture = bytes ? DecodePicture(*bytes) : std::nullopt;
    return picture ? std::make_shared<Texture>(std::move(*picture)) : nullptr;
}

}  // namespace engine
