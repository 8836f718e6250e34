/*
 * Holds a picture in memory, as a file, or as a function that draws it again. Pixels and Alpha
 * bring it into memory on demand, and ForgetPixels drops it where it can be redrawn. Changes are
 * counted and patched boxes remembered, so that the holder of an older version can ask which area
 * to refresh.
 */
#include "engine/render/texture.h"

#include <glm/common.hpp>
#include <utility>

#include "engine/base/files.h"

namespace engine {

Texture::Texture(Bitmap pixels) {
    SetPixels(std::move(pixels));
}

Texture::Texture(AlphaBitmap values) : size(values.width, values.height), alphaOnly(true), alpha(std::move(values)) {}

Texture::Texture(std::string file, Vector2Int size, bool opaque) : size(size), opaque(opaque), file(std::move(file)) {}

Texture::~Texture() = default;

const Bitmap& Texture::Pixels() const {
    if (!file.empty()) {
        // A file that cannot be decoded, or has another size than declared, gives a Bitmap of the
        // declared size. Clearing the path keeps the file from being read again.
        pixels = DecodeFile().value_or(Bitmap(size.x, size.y));
        file.clear();
    } else if (redraw && pixels.pixels.empty()) {
        pixels = Redrawn();
    }
    return pixels;
}

const AlphaBitmap& Texture::Alpha() const {
    if (redrawAlpha && alpha.pixels.empty()) alpha = RedrawnAlpha();
    return alpha;
}

void Texture::SetPixels(Bitmap newPixels) {
    pixels = std::move(newPixels);
    size = {pixels.width, pixels.height};
    opaque = pixels.IsOpaque();
    alphaOnly = false;
    alpha = {};
    file.clear();
    redraw = nullptr;
    redrawAlpha = nullptr;
    packed = false;
    ForgetPatches();
}

template <typename Area, typename Target>
void Texture::PatchInto(Target& target, int x, int y, const Area& area) {
    const Vector2Int min = glm::max(Vector2Int(x, y), 0);
    const Vector2Int max = glm::min(Vector2Int(x + area.width, y + area.height), size);
    if (min.x >= max.x || min.y >= max.y) return;

    for (int row = min.y; row < max.y; ++row) {
        for (int column = min.x; column < max.x; ++column) target.At(column, row) = area.At(column - x, row - y);
    }
    constexpr std::size_t kMostPatchesRemembered = 1024;
    // Forgetting raises the version by one and the new patch by another, so a holder of any
    // earlier version falls behind wholeVersion and has to take the whole picture.
    if (patches.size() == kMostPatchesRemembered) ForgetPatches();
    patches.push_back(Rect::FromCorners(min, max));
}

void Texture::Patch(int x, int y, const Bitmap& area) {
    if (alphaOnly) return Patch(x, y, AlphaBitmap(area));
    // The area may cover only a part, so the rest must be in memory first.
    Pixels();
    // The packed runs lack this change: if kept, they would bring the old pixels back after
    // ForgetPixels.
    if (std::exchange(packed, false)) redraw = nullptr;
    PatchInto(pixels, x, y, area);
    // This can only turn false, since an opaque patch says nothing of the pixels around it.
    opaque = opaque && area.IsOpaque();
}

void Texture::Patch(int x, int y, const AlphaBitmap& area) {
    if (!alphaOnly) {
        Bitmap colour(area.width, area.height);
        for (std::size_t i = 0; i < area.pixels.size(); ++i) colour.pixels[i] = {0, 0, 0, area.pixels[i]};
        return Patch(x, y, colour);
    }
    Alpha();
    PatchInto(alpha, x, y, area);
}

void Texture::SetRedraw(std::function<Bitmap()> draw) {
    redraw = std::move(draw);
}

void Texture::SetRedraw(std::function<AlphaBitmap()> draw) {
    redrawAlpha = std::move(draw);
}

void Texture::KeepPacked() {
    if (alphaOnly || !file.empty() || CanRedraw()) return;
    redraw = [runs = std::make_shared<const PackedBitmap>(pixels)] { return runs->Unpacked(); };
    packed = true;
    pixels = {};
}

void Texture::ForgetPixels() {
    if (redraw) pixels = {};
    if (redrawAlpha) alpha = {};
}

Bitmap Texture::Redrawn() const {
    return redraw ? redraw() : Bitmap(size.x, size.y);
}

AlphaBitmap Texture::RedrawnAlpha() const {
    return redrawAlpha ? redrawAlpha() : AlphaBitmap(size.x, size.y);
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
    // Patch i leads from version wholeVersion + i to the next one: with wholeVersion 5 and three
    // patches, asking from version 6 takes in the last two.
    for (std::size_t i = version - wholeVersion; i < patches.size(); ++i) {
        min = glm::min(min, patches[i].Min());
        max = glm::max(max, patches[i].Max());
    }
    return Rect::FromCorners(min, max);
}

void Texture::ForgetPatches() {
    // One past the current version, which must be read before the list is cleared. With
    // wholeVersion 5 and three patches it becomes 9, so that even a holder of version 8 gets
    // nothing from PatchedSince.
    wholeVersion = Version() + 1;
    patches.clear();
}

}  // namespace engine
