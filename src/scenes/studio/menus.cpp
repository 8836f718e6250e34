/*
 * Builds the studio's menus: four corner buttons, the drawer with its tabs and the bubbles'
 * palette, and the trash. StudioUIShow receives these parts and the two positions between which
 * the drawer moves. The corner buttons are laid out in pixels and the rest in canvas units, with
 * MenuScale() converting between them. The returned Menus gives other builders the root, the shop
 * and camera buttons, and the transforms of the areas that the menus and the banner take up.
 */
#include "app/widgets/pop_in.h"
#include "engine/platform/application.h"
#include "scenes/item_cell.h"
#include "scenes/settings/settings.h"
#include "scenes/studio/panels.h"
#include "shop/shop.h"
#include "studio/editing/studio_object_trash_image.h"
#include "studio/menu/studio_ui_show.h"

namespace scenes::studio {
namespace {

using namespace GameStudio;

// What stays in view of a drawer that is put away.
constexpr float kDrawerPeek = 44;

// Row 0 is the one just below the banner.
// The shop's button keeps its distance from the corner in pixels, so all four corner buttons are placed in pixels.
// Where the banner is taller than on the reference screen, they move down with it.
GameObject& AddCorners(GameObject& root) {
    // A distance in pixels is MenuScale() times shorter in canvas units. If kFromTop were 300 and
    // the scale 2, the button would be 150 units down, and the drop adds the other 150. At a scale
    // below 1 the difference is negative, and nothing is moved.
    const float drop = std::max(0.0F, Shop::kFromTop * (1 - 1 / MenuScale()));
    GameObject& corners = AddNode(root, "corners", Centered(engine::Screen::Size(), {0, -drop}));
    // Undoes the canvas's scale, so that one unit inside is one pixel and a node of the screen's
    // size spans the screen.
    corners.GetTransform().SetLocalScale(engine::Vector3(1 / MenuScale()));
    return corners;
}

Box CornerButton(Vector2 corner, int row) {
    // Offsets from the right corner run to the left. Any corner other than the top left is treated
    // as a right one.
    const float inward = corner == anchor::kTopLeft ? 1 : -1;
    const Vector2 middle{Shop::kFromLeft * inward, -Shop::kFromTop - 164 * MenuScale() * static_cast<float>(row)};
    // Both anchors are the corner itself, so the button keeps its size and is placed by its
    // middle.
    return {corner, corner, middle - kRoundButtonSize / 2.0F, middle + kRoundButtonSize / 2.0F};
}

// Over the drawer, where no object can be picked up: so a press that does not move never ends in it.
GameObject& AddTrash(GameObject& parent) {
    GameObject& object = AddNode(parent, "studio.trash", At(anchor::kBottom, {0, 40}, {520, kDrawerHeight - 130}));
    auto& trash = object.AddComponent<StudioObjectTrashImage>();
    trash.disableSprite = SpriteAt("StudioUI/trash_closed");
    trash.ableSprite = SpriteAt("StudioUI/trash_open");
    // The clear image spans the whole node, 520 wide, while the bin drawn in it is 400.
    trash.castImage = object.AddComponent<engine::Image>(Color::Clear());
    trash.trashBgImage = AddPicture(object, "studio.trash.bin", Centered({400, 400}), trash.disableSprite);
    trash.trashBgImage->Object().AddComponent<PopIn>(0.6F);
    trash.heldObjectOrder = kHeldOrder;
    return object;
}

}  // namespace

Menus AddMenus(StudioManager& manager) {
    GameObject& root = AddCanvas("studio.menus", kMenuOrder);
    GameObject& corners = AddCorners(root);
    engine::Button& shop =
        AddRoundButton(corners, "studio.shop", CornerButton(anchor::kTopLeft, 0), "shop", color::kPink);
    engine::Button& reset =
        AddRoundButton(corners, "studio.reset", CornerButton(anchor::kTopLeft, 1), "reset", color::kMint);
    reset.onClick.Add(&manager, &StudioManager::OnClickResetStudio);
    engine::Button& settings = AddSettingsButton(corners, CornerButton(anchor::kTopRight, 0));
    engine::Button& camera =
        AddRoundButton(corners, "studio.camera", CornerButton(anchor::kTopRight, 1), "camera", color::kPink);
    // The parent shrank everything by 1 / MenuScale(), so this brings the buttons back to the
    // usual size. It must come after the last corner button is added, or that one would stay
    // small.
    for (engine::Transform* button : corners.GetTransform().Children())
        button->SetLocalScale(engine::Vector3(MenuScale()));
    corners.AddComponent<Shop>().SetShopImage(shop.GetComponent<engine::Image>());

    GameObject& drawer = AddDrawer(root, "studio.drawer", kDrawerHeight);
    AddTabs(drawer, manager);
    // A child of the drawer, so it moves along with it. It reaches from 204 down to 84 above the
    // drawer's top, just clear of the toggle, which ends at 76.
    GameObject& palette = AddBubblePalette(drawer, TopBand(-204, 120, 12));

    auto& show = root.AddComponent<StudioUIShow>();
    const Box toggle = At(anchor::kTop, {0, 76}, {104, 104});
    engine::Button& hideButton = AddRoundButton(drawer, "studio.hide_menus", toggle, "down");
    hideButton.onClick.Add(&show, &StudioUIShow::SetHide);
    engine::Button& showButton = AddRoundButton(drawer, "studio.show_menus", toggle, "up");
    showButton.onClick.Add(&show, &StudioUIShow::SetShow);
    // Both toggles have the same place, and the drawer starts in view, so the one that hides it is
    // left on.
    showButton.Object().SetActive(false);

    show.scrollUI = drawer;
    show.shopButton = shop.Object();
    show.settingButton = settings.Object();
    show.cameraButton = camera.Object();
    // This field takes the reset button; the bin for objects goes into objectTrash.
    show.trashButton = reset.Object();
    show.objectTrash = AddTrash(root);
    // Two empty nodes mark where the drawer rests. They belong to the root, because as children of
    // the drawer they would move with it. The lower one starts at 44 - kDrawerHeight, which leaves
    // the top 44 in view.
    show.startTransform = AddNode(root, "drawer_shown", BottomBand(0, kDrawerHeight)).GetTransform();
    show.endTransform =
        AddNode(root, "drawer_hidden", BottomBand(kDrawerPeek - kDrawerHeight, kDrawerHeight)).GetTransform();
    show.hideButton = hideButton.Object();
    show.showButton = showButton.Object();

    // Draws nothing; it gives the list below a transform that covers the banner's area.
    const GameObject& banner = AddNode(root, "banner_area", TopBand(0, kBannerHeight));
    return {root,
            shop,
            camera,
            {banner.GetTransform(), drawer.GetTransform(), palette.GetTransform(), shop.GetTransform(),
             reset.GetTransform(), settings.GetTransform(), camera.GetTransform(), hideButton.GetTransform(),
             showButton.GetTransform()}};
}

}  // namespace scenes::studio
