/*
 * Picks the picture that a sprite is drawn from, by the scale it is drawn at, and keeps an atlas
 * of sprites by name.
 */
#include "engine/render/sprite.h"

namespace engine {

Sprite::Sprite(std::string name, const Shape& shape, std::vector<TexturePtr> levels)
    : name(std::move(name)), shape(shape), levels(std::move(levels)) {}

SpritePtr Sprite::Create(TexturePtr texture, std::string name) {
    const Vector2 size = texture ? texture->Size() : Vector2();
    std::vector<TexturePtr> levels;
    if (texture) levels.push_back(std::move(texture));
    return std::make_shared<Sprite>(std::move(name), Shape{size, size / 2.0F, {}, Rect::FromCorners({}, size)},
                                    std::move(levels));
}

TexturePtr Sprite::TextureFor(float pixelsPerUnit) const {
    // Nobody sees a picture stretched this little, and the next level costs four times as much.
    constexpr float kUnseenStretch = 1.05F;
    const float wanted = std::max(shape.content.width, shape.content.height) * pixelsPerUnit / kUnseenStretch;
    // Goes from the smallest up. With content 200 pixels wide and levels of 200, 100 and 50, a
    // scale of 0.5 wants 95.2 and gets 100, while 0.26 wants 49.5 and still gets 50.
    for (auto level = levels.rbegin(); level != levels.rend(); ++level) {
        if (static_cast<float>(std::max((*level)->Width(), (*level)->Height())) >= wanted) return *level;
    }
    // No level is large enough, so the largest is stretched.
    return levels.empty() ? nullptr : levels.front();
}

void SpriteAtlas::Add(SpritePtr sprite) {
    // A sprite of the same name is replaced.
    auto& slot = sprites[sprite->Name()];
    slot = std::move(sprite);
}

SpritePtr SpriteAtlas::Find(std::string_view name) const {
    const auto found = sprites.find(name);
    return found == sprites.end() ? nullptr : found->second;
}

SpritePtr SpriteAtlas::GetSprite(std::string_view name) const {
    const auto original = Find(name);
    if (!original) return nullptr;
    auto copy = std::make_shared<Sprite>(*original);
    copy->name += "(Clone)";
    return copy;
}

bool SpriteAtlas::IsInUse() const {
    // The atlas itself accounts for one pointer, so a higher count means another holder. A clone
    // from GetSprite shows up through the textures it shares with the original.
    const auto isShared = [](const auto& pointer) { return pointer.use_count() > 1; };
    return std::ranges::any_of(sprites, [&](const auto& entry) {
        return isShared(entry.second) || std::ranges::any_of(entry.second->levels, isShared);
    });
}

}  // namespace engine
