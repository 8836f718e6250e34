/*
 * Builds the grid of item slots for the shop's packages and prepares a picture for each listed
 * item while the scene is being built. AddPackageDetails makes the cells, then LoadPictures
 * matches the table's rows to packages by PackageItemIndex. A row becomes a Picture through the
 * sticker or the doll part path, and FramedFor fits it to its slot's layout before it goes into
 * the pool. A doll part whose code has no category or no sprite throws, which stops the building.
 */
#include <stdexcept>

#include "dressup/custom/part_icon_framing.h"
#include "dressup/doll/character_sprite_atlas.h"
#include "engine/assets/resources.h"
#include "engine/base/format.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "scenes/shop/shop.h"
#include "shop/detail_content_pool.h"
#include "shop/shop_db.h"
#include "shop/shop_setting.h"

namespace scenes {
namespace {

using engine::Rect;
using engine::Sprite;
using engine::SpritePtr;

constexpr int kColumns = 4;
// A row of four slots with three gaps is 4 * 204 + 3 * 14 = 858 wide.
constexpr float kSlotSize = 204, kSlotGap = 14, kItemSize = 172;

// A sprite, and the part of it that a slot is to show, in sprite pixels.
struct Picture {
    SpritePtr sprite;
    Rect focus;
};

Picture StickerPicture(int index) {
    const SpritePtr sprite = SpriteAt(engine::Format("Studio/studio_st_{}", index));
    return {sprite, sprite->Content()};
}

Picture DollPartPicture(int code) {
    const auto& categories = CharacterPartData::PartDataObject().CharacterPartInfos();
    // The range leaves out StartCode and takes in LastCode: with 100 and 120, the code 100 finds
    // nothing here, while 101 and 120 match.
    const auto category = std::ranges::find_if(
        categories, [code](const CharacterPartInfo& info) { return code > info.StartCode && code <= info.LastCode(); });
    if (category == categories.end()) throw std::runtime_error(engine::Format("no category has the item {}", code));
    const std::string name = std::to_string(code) + CharacterSpriteAtlas::GetPartName(*category).front();
    const SpritePtr sprite = engine::Resources::LoadAtlas("Parts")->GetSprite(name);
    if (!sprite) throw std::runtime_error(engine::Format("the item {} has no sprite", code));
    return {sprite, PartIconFraming::Get().FocusOf(*sprite, *category)};
}

// A slot's image has a fixed place and size, so the picture gets the margins that bring it to the middle of the slot,
// kItemSize across.
SpritePtr FramedFor(const SlotLayout& layout, const Picture& picture) {
    constexpr float kPixelsPerUnit = 1.5F;  // sharp on the largest screens
    // The longer side decides, so the whole focus fits: one of 344 x 200 gets the scale 0.5 and
    // shows as 172 x 100. One side must be above zero.
    const float scale = kItemSize / std::max(picture.focus.width, picture.focus.height);
    // The image is turned by the layout, so the way from the slot's middle to the image's is
    // turned back into the image's own axes.
    const Vector2 offset(engine::Euler({0, 0, -layout.turn}) * engine::Vector3(layout.position, 0));

    const Vector2 size = layout.size / scale;
    // From here on the units are sprite pixels. With an offset of 50 and a scale of 0.5, the
    // image's middle shows the point 100 pixels right of the focus's centre, which puts that
    // centre 50 units left of it, on the slot's middle.
    const Vector2 corner = picture.focus.Center() + offset / scale - size / 2.0F;
    const Rect content = picture.sprite->Content();
    const Sprite::Shape shape{size, size / 2.0F, {}, Rect::FromCorners(content.Min() - corner, content.Max() - corner)};
    return std::make_shared<Sprite>(picture.sprite->Name(), shape,
                                    std::vector{picture.sprite->TextureFor(scale * kPixelsPerUnit)});
}

// A package's items fill the slots in the order of the contents table.
void LoadPictures(DetailContentPool& details) {
    const auto rows = ShopDB::ReadRows();
    for (const ProductData& package : ProductLoader::Instance().GetShopSetting().productDatas) {
        int slot = 0;
        for (const PackageItemData& row : rows) {
            // The slot number moves on for matching rows alone, so a package's rows need not stand
            // together in the table.
            if (row.PackageItemIndex != package.PackageItemIndex) continue;
            const Picture picture = row.IsDollPart() ? DollPartPicture(row.itemCode) : StickerPicture(row.itemCode);
            details.SpritesOf(package.order).at(slot) =
                FramedFor(DetailContentPool::LayoutOf(package.order, slot), picture);
            ++slot;
        }
    }
}

}  // namespace

DetailContentPool& AddPackageDetails(GameObject& parent) {
    GameObject& grid = AddNode(parent, "shop.items");
    grid.AddComponent<engine::GridLayoutGroup>(Vector2(kSlotSize), Vector2(kSlotGap), kColumns);
    auto& details = grid.AddComponent<DetailContentPool>();
    for (auto& slot : details.pool) {
        GameObject& cell = AddPicture(grid, "shop.slot", Fill(), SpriteAt("UI/cell_idle")).Object();
        cell.AddComponent<engine::RectMask>();  // hides the other earring of a pair
        engine::Image& image = AddPicture(cell, "shop.item", Centered({}), nullptr);
        // FramedFor gives the sprite the proportions of the layout, so filling the image does not
        // distort it.
        image.SetPreserveAspect(false);
        slot = cell.AddComponent<DetailBoxImageController>();
        slot->SetItemImage(image);
    }
    LoadPictures(details);
    return details;
}

}  // namespace scenes
