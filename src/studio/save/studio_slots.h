#pragma once

#include <array>

#include "engine/render/texture.h"
#include "studio/save/studio_save_data.h"

// Finished canvases kept side by side. No screen shows them yet.
namespace GameStudio {

struct StudioSlotData {
    // The preview is the screen divided by this.
    static constexpr int TEXTURE_RESIZE_DIVIDE_VALUE = 3;

    StudioSlotData(StudioSaveData document, const engine::Texture& capture);

    // Samples bilinearly.
    static engine::TexturePtr ScaleTexture(const engine::Texture& source, int width, int height);
    // The preview; blank if it cannot be decoded.
    engine::TexturePtr ByteToTexture2D() const;

    StudioSaveData studioSaveData;
    std::string previewTextureData;  // a PNG
};

struct StudioSlotDataContainer {
    static constexpr int STUDIO_SLOT_MAX_COUNT = 20;

    // Both throw for a position outside the container.
    void SetSlotData(StudioSlotData slot, int position);
    void RemoveSlot(int position);
    // At the first empty position, if there is one.
    void AddSlot(StudioSlotData slot);
    // The slots are not stored.
    void Save() const {}
    void Load() {}

    std::array<std::optional<StudioSlotData>, STUDIO_SLOT_MAX_COUNT> studioSlotDatas;
    engine::Event<> OnSlotChangedEvent;
};

}  // namespace GameStudio
