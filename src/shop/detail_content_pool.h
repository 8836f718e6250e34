#pragma once

#include <array>

#include "engine/ui/image.h"

// The places of the carousel, each tied to a theme: wizard, school, fairy.
inline constexpr int kPackageCount = 3;

// One slot of the detail panel.
class DetailBoxImageController : public engine::Component {
public:
    engine::Ref<engine::Image> ItemImage() const { return itemImage; }
    void SetItemImage(engine::Ref<engine::Image> image) { itemImage = image; }

private:
    engine::Ref<engine::Image> itemImage;
};

// How a slot's image stands for one theme.
struct SlotLayout {
    engine::Vector2 position, size;
    float turn = 0;  // about z, in degrees
    engine::Color tint = engine::Color::White();
};

// The detail panel: a package's twenty items.
class DetailContentPool : public engine::Component {
public:
    static constexpr int kSlotCount = 20;
    using Sprites = std::array<engine::SpritePtr, kSlotCount>;

    std::array<engine::Ref<DetailBoxImageController>, kSlotCount> pool;
    Sprites Wizard_sprites, School_sprites, Fairy_sprites;

    // Shows the theme of that place in the carousel. Any other number changes nothing.
    void GetPool(int order);

    // These two throw for a place or a slot that does not exist.
    Sprites& SpritesOf(int order);
    static SlotLayout LayoutOf(int order, int slot);
};
