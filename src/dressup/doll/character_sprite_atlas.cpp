/*
 * Builds sprite names from an item code, a category and its layers, and looks them up in the
 * atlas. The most recently woken component serves as the shared instance.
 */
#include "dressup/doll/character_sprite_atlas.h"

#include "engine/base/statics.h"

using namespace engine;

Ref<CharacterSpriteAtlas> CharacterSpriteAtlas::Instance() {
    return Static<Ref<CharacterSpriteAtlas>>();
}

void CharacterSpriteAtlas::Awake() {
    Static<Ref<CharacterSpriteAtlas>>() = this;
}

// For code 5, a category "face" without layers gives "5_face", and a category "top" with layers
// "L" and "R" gives "5_top_L" and "5_top_R".
std::vector<std::string> CharacterSpriteAtlas::GetPartName(const CharacterPartInfo& characterPartInfo) {
    const std::string category = "_" + characterPartInfo.PartName;
    if (characterPartInfo.Suffix.empty()) return {category};
    std::vector<std::string> names;
    names.reserve(characterPartInfo.Suffix.size());
    for (const auto& layer : characterPartInfo.Suffix) names.push_back(category + "_" + layer.SuffixName);
    return names;
}

std::vector<std::string> CharacterSpriteAtlas::GetAdsPartName(const CharacterPartInfo& characterPartInfo) {
    auto names = GetPartName(characterPartInfo);
    for (std::string& name : names) name += "_ad";
    return names;
}

// Keeps the order of Suffix and leaves nulls in place, because layered parts match sprites to
// renderers by position.
std::vector<SpritePtr> CharacterSpriteAtlas::GetPartSprite(const CharacterPartInfo& partInfo, int code) const {
    std::vector<SpritePtr> sprites;
    for (const std::string& name : GetPartName(partInfo))
        sprites.push_back(spriteAtlas->GetSprite(std::to_string(code) + name));
    return sprites;
}

std::vector<SpritePtr> CharacterSpriteAtlas::GetPartSprite(std::string_view partKey, int code) const {
    return GetPartSprite(CharacterPartData::Entry(partKey), code);
}

// One layer whose name ends in "_ad", such as "5_face_ad", is enough.
bool CharacterSpriteAtlas::IsAdsItem(std::string_view partKey, int code) const {
    return std::ranges::any_of(GetAdsPartName(CharacterPartData::Entry(partKey)), [&](const std::string& name) {
        return spriteAtlas->Contains(std::to_string(code) + name);
    });
}
