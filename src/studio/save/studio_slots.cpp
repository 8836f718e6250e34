/*
 * Shrinks a capture of the canvas to a PNG preview, turns that preview back into a texture, and
 * keeps finished slots in a fixed array. A change to the array is made first and announced
 * afterwards, so that listeners find the new content.
 */
#include "studio/save/studio_slots.h"

#include "engine/platform/application.h"

namespace GameStudio {
using namespace engine;

namespace {

Vector2Int PreviewSize() {
    return Screen::Resolution() / StudioSlotData::TEXTURE_RESIZE_DIVIDE_VALUE;
}

// Blends the four pixels around a point given as a share of the picture, from 0 up to 1. With 8
// columns shrunk to 3, column 1 falls at 2.67 and takes a third of pixel 2 and two thirds of pixel
// 3. Past the last row or column the edge pixel is repeated.
Color SampleBilinear(const Bitmap& bitmap, Vector2 normalised) {
    const Vector2 at = normalised * Vector2(bitmap.width, bitmap.height);
    const Vector2Int low(at);
    const Vector2 weight = at - Vector2(low);
    const auto pixel = [&](int right, int up) {
        return bitmap.At(std::min(low.x + right, bitmap.width - 1), std::min(low.y + up, bitmap.height - 1)).ToColor();
    };
    return Lerp(Lerp(pixel(0, 0), pixel(1, 0), weight.x), Lerp(pixel(0, 1), pixel(1, 1), weight.x), weight.y);
}

}  // namespace

StudioSlotData::StudioSlotData(StudioSaveData document, const Texture& capture)
    : studioSaveData(std::move(document)),
      previewTextureData(EncodePng(ScaleTexture(capture, PreviewSize().x, PreviewSize().y)->Pixels())) {}

TexturePtr StudioSlotData::ScaleTexture(const Texture& source, int width, int height) {
    const Bitmap& pixels = source.Pixels();
    Bitmap scaled(width, height);
    // An empty source is not sampled, since clamping to its size would give the index -1.
    for (int y = 0; y < height && !pixels.pixels.empty(); ++y) {
        for (int x = 0; x < width; ++x)
            scaled.At(x, y) = Color32::From(SampleBilinear(pixels, Vector2(x, y) / Vector2(width, height)));
    }
    return std::make_shared<Texture>(std::move(scaled));
}

TexturePtr StudioSlotData::ByteToTexture2D() const {
    return std::make_shared<Texture>(
        DecodePicture(previewTextureData).value_or(Bitmap(PreviewSize().x, PreviewSize().y)));
}

void StudioSlotDataContainer::SetSlotData(StudioSlotData slot, int position) {
    // `at` throws before anything is changed or announced; a negative position becomes a huge
    // unsigned one and throws too.
    studioSlotDatas.at(position) = std::move(slot);
    OnSlotChangedEvent.Raise();
}

void StudioSlotDataContainer::RemoveSlot(int position) {
    studioSlotDatas.at(position).reset();
    OnSlotChangedEvent.Raise();
}

void StudioSlotDataContainer::AddSlot(StudioSlotData slot) {
    // A gap left by RemoveSlot is filled first: with 0, 1 and 3 taken, the slot goes to 2.
    auto* empty = std::ranges::find_if(studioSlotDatas, [](const auto& held) { return !held; });
    if (empty != studioSlotDatas.end()) *empty = std::move(slot);
    OnSlotChangedEvent.Raise();
}

}  // namespace GameStudio
