#pragma once

#include <string>
#include <vector>

#include "dressup/doll/part_catalogue.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

// Finds an item's sprites in the parts atlas. A scene that shows dolls builds one before its first doll.
class CharacterSpriteAtlas : public engine::Component {
public:
    // The one that woke last.
    static engine::Ref<CharacterSpriteAtlas> Instance();

    std::shared_ptr<engine::SpriteAtlas> spriteAtlas;

    // What follows the item code in the name of each layer's sprite.
    static std::vector<std::string> GetPartName(const CharacterPartInfo& characterPartInfo);
    static std::vector<std::string> GetAdsPartName(const CharacterPartInfo& characterPartInfo);

    // One for each layer, so at least one; null where the item has none.
    std::vector<engine::SpritePtr> GetPartSprite(const CharacterPartInfo& partInfo, int code) const;
    std::vector<engine::SpritePtr> GetPartSprite(std::string_view partKey, int code) const;
    bool IsAdsItem(std::string_view partKey, int code) const;

protected:
    void Awake() override;
};
