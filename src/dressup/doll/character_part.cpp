/*
 * Shows one category of the doll by putting atlas sprites on renderers, or by tinting the skin. A
 * part needs its catalogue entry first, from Init for a doll that exists or from SpawnInit for one
 * being built, since Start, SpritesOf and SpawnPartSprite read it. SetPart then swaps sprites, and
 * layered parts also switch the fallback objects.
 */
#include "dressup/doll/character_part.h"

#include "dressup/doll/character_sprite_atlas.h"
#include "dressup/doll/palettes.h"

using namespace engine;

void CharacterPart::Init() {
    characterPartInfo = &CharacterPartData::Entry(partKey);
}

void CharacterPart::SpawnInit(const CharacterPartInfo& info, Transform& anchor) {
    partKey = info.PartName;
    // Keeps only the address, so the entry must outlive the part.
    characterPartInfo = &info;
    targetRect = anchor;
}

SpriteRenderer& CharacterPart::SpawnSpriteRenderer(const std::string& name, Transform& parent, Vector3 worldPos) {
    auto& renderer = parent.Object().AddChild(name).AddComponent<SpriteRenderer>();
    renderer.GetTransform().SetPosition(worldPos);
    renderer.sortingLayer = SortingLayer::Character;
    return renderer;
}

std::vector<SpritePtr> CharacterPart::SpritesOf(int code) const {
    return CharacterSpriteAtlas::Instance()->GetPartSprite(*characterPartInfo, code);
}

void CharacterSinglePart::SpawnPartSprite(const std::string& name) {
    spriteRenderer = SpawnSpriteRenderer(name, GetTransform(), targetRect->Position());
}

void CharacterSinglePart::DestroyPart() {
    if (spriteRenderer) DestroyImmediate(spriteRenderer->Object());
}

void CharacterSuffixPart::Start() {
    int order = characterPartInfo->SortOrder;
    // Layers take consecutive orders: a SortOrder of 10 with three layers gives 10, 11 and 12.
    // Categories with close SortOrder values can therefore interleave.
    for (const auto& renderer : spriteRenderers) renderer->sortingOrder = order++;
}

void CharacterSuffixPart::SetPart(int code) {
    const auto sprites = SpritesOf(code);
    // Sprites and renderers pair up by position, both in the order of the catalogue's Suffix list.
    // A doll with fewer renderers than layers makes at() throw.
    for (std::size_t layer = 0; layer < sprites.size(); ++layer) spriteRenderers.at(layer)->SetSprite(sprites[layer]);
    for (const auto& fallback : suffixDisableParts)
        fallback.DisableObject->SetActive(!sprites.at(fallback.SuffixIndex));
}

void CharacterSuffixPart::SetDefaultPart() {
    ClearLayers();
    for (const auto& fallback : suffixDisableParts) EqulasStartCode(fallback);
}

void CharacterSuffixPart::EqulasStartCode(const SuffixDisablePart& fallback) const {
    // For a category with another StartCode, the fallback objects keep whatever state the last
    // SetPart gave them.
    if (std::ranges::count(CharacterSuffixPartStartCode, characterPartInfo->StartCode) > 0) {
        fallback.DisableObject->SetActive(true);
    }
}

void CharacterSuffixPart::OnlyOnepieceSetActiveLayerArm() {
    ClearLayers();
    // Only the first fallback is switched on, whatever the StartCode; the others stay as they
    // were. A part with no fallbacks throws here.
    suffixDisableParts.at(0).DisableObject->SetActive(true);
}

void CharacterSuffixPart::ClearLayers() {
    for (const auto& renderer : spriteRenderers) renderer->SetSprite(nullptr);
}

void CharacterSuffixPart::SetColor(Color color) {
    for (const auto& renderer : spriteRenderers) renderer->SetColor(color);
}

void CharacterSuffixPart::SpawnPartSprite(const std::string& name) {
    spriteRenderers.clear();
    suffixDisableParts.clear();
    for (const auto& layer : characterPartInfo->Suffix) {
        // Runs before this layer's renderer is added, so the size of the list is the layer's own
        // index: 0 for the first layer, 1 for the second. Names without a matching child are
        // skipped.
        for (const std::string& childName : layer.DisablePartName) {
            const Transform* child = GetTransform().Find(childName);
            if (child) suffixDisableParts.push_back({static_cast<int>(spriteRenderers.size()), child->Object()});
        }
        spriteRenderers.emplace_back(
            SpawnSpriteRenderer(name + "_" + layer.SuffixName, GetTransform(), targetRect->Position()));
    }
}

void CharacterSuffixPart::DestroyPart() {
    // Empties the member before destroying anything, so the part keeps no references to destroyed
    // renderers.
    for (const auto& renderer : std::exchange(spriteRenderers, {})) {
        if (renderer) DestroyImmediate(renderer->Object());
    }
}

void CharacterSkin::SetPart(int code) {
    const auto& tones = CharacterSkinColorData::Colors();
    // With six tones, codes -1 and 6 both take tone 0. An empty palette still throws.
    const Color tone = tones.at(code >= 0 && code < std::ssize(tones) ? code : 0);
    for (const auto& skin : skins) skin->SetColor(tone);
}
