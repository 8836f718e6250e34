#pragma once

#include <vector>

#include "dressup/items/studio_object_type.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

// The atlas of the studio's items, and how their sprites are named.
class StudioSpriteContainer : public engine::Component {
public:
    static constexpr const char* NAME_BACKGROUND = "studio_background_";
    static constexpr const char* NAME_PATTERN = "studio_pt_";
    static constexpr const char* NAME_TOPDECO = "studio_topdeco_";
    static constexpr const char* NAME_STICKER = "studio_st_";
    static constexpr const char* NAME_SPEECHBUBBLE = "studio_mal_";
    static constexpr const char* NAME_FRAME = "studio_frame_";

    static engine::Ref<StudioSpriteContainer> Instance();

    std::shared_ptr<engine::SpriteAtlas> atlas;

    // None for an item that the atlas lacks, and for the kinds that have no sprites.
    engine::SpritePtr GetSprite(GameStudio::StudioObjectType type, int index) const;
    // The sticker's own sprite, then its animation frames.
    std::vector<engine::SpritePtr> GetStickerSprites(int index) const;
    // Both are true for a still picture.
    bool IsSingleSticker(int index) const { return !FrameSprite(NAME_STICKER, index, 1); }
    bool IsTopDeco(int index) const { return !FrameSprite(NAME_TOPDECO, index, 1); }

protected:
    void Awake() override;

private:
    engine::SpritePtr FrameSprite(const char* prefix, int index, int frame) const;
};
