#include "engine/render/texture.h"

#include <glm/common.hpp>

#include "engine/base/files.h"

namespace engine {

Texture::Texture(Bitmap pixels) {
    SetPixels(std::move(pixels));
}

Texture::Texture(std::string file, Vector2Int size, bool opaque) : size(size), opaque(opaque), file(std::move(file)) {}

Texture::~Texture() = default;

const Bitmap& Texture::Pixels() const {
    if (!file.empty()) {
        pixels = DecodeFile().value_or(Bitmap(size.x, size.y));
        file.clear();
    }
    return pixels;
}

void Texture::SetPixels(Bitmap newPixels) {
    pixels = std::move(newPixels);
    size = {pixels.width, pixels.height};
    opaque = pixels.IsOpaque();
    file.clear();
    ForgetPatches();
}

void Texture::Patch(int x, int y, const Bitmap& area) {
    const Vector2Int min = glm::max(Vector2Int(x, y), 0);
    const Vector2Int max = glm::min(Vector2Int(x + area.width, y + area.height), size);
    if (min.x >= max.x || min.y >= max.y) return;

    Pixels();
    for (int row = min.y; row < max.y; ++row) {
        for (int column = min.x; column < max.x; ++column) pixels.At(column, row) = area.At(column - x, row - y);
    }
    opaque = opaque && area.IsOpaque();

    constexpr std::size_t kMostPatchesRemembered = 1024;
    if (patches.size() == kMostPatchesRemembered) ForgetPatches();
    patches.push_back(Rect::FromCorners(min, max));
}

std::optional<Bitmap> Texture::DecodeFile() const {
    const auto bytes = files::Read(file);
    auto decoded = bytes ? DecodePicture(*bytes, std::max(size.x, size.y)) : std::nullopt;
    if (decoded && Vector2Int(decoded->width, decoded->height) != size) return std::nullopt;
    return decoded;
}

std::optional<Rect> Texture::PatchedSince(std::uint64_t version) const {
    if (version < wholeVersion) return std::nullopt;
    Vector2 min = size, max;
    for (std::size_t i = version - wholeVersion; i < patches.size(); ++i) {
        min = glm::min(min, patches[i].Min());
        max = glm::max(max, patches[i].Max());
    }
    return Rect::FromCorners(min, max);
}

void Texture::ForgetPatches() {
    wholeVersion = Version() + 1;
    patches.clear();
}

}  // namespace engine
