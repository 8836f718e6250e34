/*
 * Builds the customisation scene: the doll on its stage, the corner buttons, the palette strip and
 * the drawer with its part list and category row. The heights stack up from the bottom, so the
 * drawer's height is worked out first and the strip and the stage are placed from it. The strip is
 * built before the list and the list before the category row, because each is handed to the next.
 */
#include "scenes/custom/custom.h"

#include "dressup/custom/custom_manager.h"
#include "scenes/doll.h"
#include "scenes/item_cell.h"
#include "scenes/popups/popups.h"

namespace scenes {
namespace {

constexpr float kStripHeight = 140, kCategoryRowHeight = 176;

// The doll fills the height between the strip and the banner.
Character& AddStage(GameObject& backdrop, float floor) {
    GameObject& area = AddNode(backdrop, "stage", Fill({0, floor, 0, kBannerHeight}));
    GameObject& stage = AddNode(area, "spot", Centered({Character::kCanvasWidth, Character::kCanvasHeight}, {0, -20}));
    constexpr float kDressedHeight = 990;  // from the soles to the tip of the tallest hat
    // The halo, floor and sparkles are children of the stage and scale along with the doll. On a
    // screen 2208 high the area is 2208 - 910 - 194 = 1104 high, a scale of about 1.115.
    stage.GetTransform().SetLocalScale(engine::Vector3(area.GetTransform().Size().y / kDressedHeight));

    AddPicture(stage, "halo", Centered({800, 800}, {0, 10}), SpriteAt("UI/circle"), color::kWhite.WithAlpha(0.35F));
    // Without its aspect the round sprite is squeezed into a flat ellipse of 520 by 76.
    AddPicture(stage, "floor", Centered({520, 76}, {0, -448}), SpriteAt("UI/circle"), color::kWhite.WithAlpha(0.8F))
        .SetPreserveAspect(false);
    constexpr struct {
        float x, y, size;
    } kSparkles[] = {{-400, 150, 52}, {-350, 100, 28},  {390, -90, 56},
                     {430, -150, 30}, {-380, -290, 40}, {330, -350, 30}};
    for (const auto& [x, y, size] : kSparkles) {
        AddPicture(stage, "sparkle", Centered(Vector2(size), {x, y}), SpriteAt("UI/sparkle"));
    }
    return AddDoll(stage);
}

void AddActions(GameObject& canvas, CustomManager& manager) {
    // Row 0 lies 32 below the banner, at y = -226, and row 1 lies 164 further down, at -390.
    const auto corner = [](Vector2 side, float x, float row) {
        return At(side, {x, -kBannerHeight - 32 - 164 * row}, kRoundButtonSize);
    };
    AddRoundButton(canvas, "custom.exit", corner(anchor::kTopLeft, 36, 0), "back")
        .onClick.Add(&manager, &CustomManager::OnClickExit);
    AddRoundButton(canvas, "custom.save", corner(anchor::kTopRight, -36, 0), "check", color::kPink)
        .onClick.Add(&manager, &CustomManager::Save);
    AddRoundButton(canvas, "custom.reset", corner(anchor::kTopRight, -36, 1), "reset", color::kMint)
        .onClick.Add(&manager, &CustomManager::OnClickResetCharacter);
}

}  // namespace

void BuildCustom() {
    // First, so that the slot is on the doll before the lists read its outfit.
    auto& manager = GameObject::Create("CustomManager").AddComponent<CustomManager>();

    GameObject& canvas = AddCanvas("custom");
    // A taller screen gives half of what it has more to the drawer.
    const float drawerHeight = std::round(770 + (canvas.GetTransform().Size().y - 2208) / 2);
    // A canvas 2408 high gives a drawer of 770 + 100 = 870, and the other 100 goes to the stage.
    manager.targetCharacter = AddStage(AddBackdrop(), drawerHeight + kStripHeight);
    AddActions(canvas, manager);

    auto& strip = AddPaletteStrip(canvas, BottomBand(drawerHeight + 8, kStripHeight));
    GameObject& drawer = AddDrawer(canvas, "drawer", drawerHeight);
    // The category row starts 8 below the drawer's top and is 176 high, so the list begins at 184,
    // right under it.
    auto& list = AddPartList(drawer, Fill({0, 0, 0, kCategoryRowHeight + 8}));
    list.ColorButtonContainer = strip;
    AddCategoryRow(drawer, TopBand(8, kCategoryRowHeight, 24), list);

    AddPopups();
}

}  // namespace scenes
