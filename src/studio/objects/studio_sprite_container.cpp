/*
 * Finds studio sprites in the atlas by building their names from a prefix, an index and, for
 * animations, a frame number. The instance is set in Awake, so lookups through it have to come
 * later.
 */
#include "studio/objects/studio_sprite_container.h"

#include "engine/base/format.h"
#include "engine/base/statics.h"

using namespace engine;
using GameStudio::StudioObjectType;

Ref<StudioSpriteContainer> StudioSpriteContainer::Instance() {
    return Static<Ref<StudioSpriteContainer>>();
}

void StudioSpriteContainer::Awake() {
    Static<Ref<StudioSpriteContainer>>() = this;
}

SpritePtr StudioSpriteContainer::GetSprite(StudioObjectType type, int index) const {
    constexpr std::pair<StudioObjectType, const char*> kPrefixes[] = {
        {StudioObjectType::BACKGROUND, NAME_BACKGROUND},
        {StudioObjectType::PATTERN, NAME_PATTERN},
        {StudioObjectType::TOPDECO, NAME_TOPDECO},
        {StudioObjectType::STICKER, NAME_STICKER},
        {StudioObjectType::SPEECH_BUBBLE, NAME_SPEECHBUBBLE},
        {StudioObjectType::FRAME, NAME_FRAME},
    };
    // STICKER with index 7 looks up "studio_st_7"; a kind without a row here falls through to
    // null.
    for (const auto& [kind, prefix] : kPrefixes) {
        if (kind == type) return atlas->Find(Format("{}{}", prefix, index));
    }
    return nullptr;
}

std::vector<SpritePtr> StudioSpriteContainer::GetStickerSprites(int index) const {
    constexpr int kLastFrame = 29;
    std::vector<SpritePtr> sprites;
    if (SpritePtr own = GetSprite(StudioObjectType::STICKER, index)) sprites.push_back(std::move(own));
    // Frames are numbered from 1, and the first gap ends the animation: with frames 1, 2 and 4 in
    // the atlas, 4 is left out. Together with the sticker's own sprite the list holds at most 30.
    for (int frame = 1; frame <= kLastFrame; ++frame) {
        SpritePtr sprite = FrameSprite(NAME_STICKER, index, frame);
        if (!sprite) break;
        sprites.push_back(std::move(sprite));
    }
    return sprites;
}

SpritePtr StudioSpriteContainer::FrameSprite(const char* prefix, int index, int frame) const {
    return atlas->Find(Format("{}{}_{}", prefix, index, frame));
}
