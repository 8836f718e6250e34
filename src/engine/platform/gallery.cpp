#include "engine/platform/gallery.h"

#include "engine/base/files.h"
#include "engine/render/texture.h"

namespace engine {

TexturePtr Gallery::LoadImageAtPath(const std::string& path) {
    if (!files::Exists(path)) throw FileNotFoundError(path);
    const auto bytes = files::Read(path);
    auto picture = bytes ? DecodePicture(*bytes) : std::nullopt;
    return picture ? std::make_shared<Texture>(std::move(*picture)) : nullptr;
}

}  // namespace engine
