#include "engine/platform/gallery.h"

#include <filesystem>

#include "engine/base/files.h"
#include "engine/render/texture.h"

namespace engine {

TexturePtr Gallery::LoadImageAtPath(const std::string& path) {
    if (!files::Exists(path)) throw FileNotFoundError(path);
    // Far beyond any camera's file, and checked first, because the file is read whole.
    constexpr std::uintmax_t kLargestFile = 256 << 20;
    std::error_code error;
    if (std::filesystem::file_size(path, error) > kLargestFile) return nullptr;
    const auto bytes = files::Read(path);
    auto picture = bytes ? DecodePicture(*bytes) : std::nullopt;
    return picture ? std::make_shared<Texture>(std::move(*picture)) : nullptr;
}

}  // namespace engine
