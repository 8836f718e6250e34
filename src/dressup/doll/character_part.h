#pragma once

#include <array>
#include <string>
#include <vector>

#include "dressup/doll/part_catalogue.h"
#include "engine/render/sprite_renderer.h"

// Draws one category on the doll. Parts sit on the doll's own object.
class CharacterPart : public engine::Component {
public:
    std::string partKey;
    engine::Ref<engine::Transform> targetRect;  // where its sprites are placed

    const std::string& PartKey() const { return partKey; }

    virtual void Init();
    virtual void SetPart(int /*code*/) {}
    // Shows the none item.
    virtual void SetDefaultPart() {}
    virtual void OnlyOnepieceSetActiveLayerArm() {}
    virtual void SetColor(engine::Color /*color*/) {}

    // For putting a doll together and taking it apart.
    void SpawnInit(const CharacterPartInfo& info, engine::Transform& anchor);
    virtual void SpawnPartSprite(const std::string& name) { partKey = name; }
    virtual engine::SpriteRenderer& SpawnSpriteRenderer(const std::string& name, engine::Transform& parent,
                                                        engine::Vector3 worldPos);
    virtual void DestroyPart() {}

protected:
    std::vector<engine::SpritePtr> SpritesOf(int code) const;

    const CharacterPartInfo* characterPartInfo = nullptr;
};

class CharacterSinglePart : public CharacterPart {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

    void SetPart(int code) override { spriteRenderer->SetSprite(SpritesOf(code).front()); }
    void SetDefaultPart() override { spriteRenderer->SetSprite(nullptr); }
    void SetColor(engine::Color color) override { spriteRenderer->SetColor(color); }
    void SpawnPartSprite(const std::string& name) override;
    void DestroyPart() override;

protected:
    void Start() override { spriteRenderer->sortingOrder = characterPartInfo->SortOrder; }
};

// One sprite for each layer. While a layer is empty its fallback objects stand in: the bare arms, for a sleeve.
class CharacterSuffixPart : public CharacterPart {
public:
    struct SuffixDisablePart {
        int SuffixIndex;
        engine::Ref<engine::GameObject> DisableObject;
    };

    std::vector<engine::Ref<engine::SpriteRenderer>> spriteRenderers;
    std::vector<SuffixDisablePart> suffixDisableParts;

    void SetPart(int code) override;
    void SetDefaultPart() override;
    void OnlyOnepieceSetActiveLayerArm() override;
    void SetColor(engine::Color color) override;
    void SpawnPartSprite(const std::string& name) override;
    void DestroyPart() override;

protected:
    void Start() override;

private:
    // Of the top and the one-piece, the only parts that bring their fallback objects back when taken off.
    static constexpr std::array CharacterSuffixPartStartCode{210000, 240001};

    void EqulasStartCode(const SuffixDisablePart& fallback) const;
    void ClearLayers();
};

// Tints the doll's own skin sprites.
class CharacterSkin : public CharacterPart {
public:
    std::vector<engine::Ref<engine::SpriteRenderer>> skins;

    // A code outside the palette takes entry 0.
    void SetPart(int code) override;
    void SetDefaultPart() override { SetPart(0); }
};
