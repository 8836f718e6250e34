/*
 * Builds the pieces that the item menus share: the drawer, the two markers for new items and the
 * lock overlay. The markers and the overlay are built in full and left hidden. The caller reaches
 * them later through the returned NewItemIcon or through the AdsPartButton it passed in.
 */
#include "scenes/item_cell.h"

namespace scenes {
namespace {

constexpr Color kBadge = Color::Hex(0xf9506f);

NewItemIcon& HiddenBadge(GameObject& object) {
    // Done before the component is added, so that NewItemIcon joins an object that is already
    // inactive.
    object.SetActive(false);
    return object.AddComponent<NewItemIcon>();
}

}  // namespace

GameObject& AddDrawer(GameObject& parent, std::string name, float height) {
    constexpr float kCap = 80;
    GameObject& drawer = AddNode(parent, std::move(name), BottomBand(0, height));
    drawer.AddComponent<engine::Image>(Color::Clear());
    // The same shape as the cap but 8 higher, so that only a thin line of it shows above the cap.
    AddPicture(drawer, "rim", TopBand(-8, kCap), SpriteAt("UI/panel_top"), Color::Hex(0xe3c6df));
    // The body starts 76 below the top, 4 above the lower edge of this cap, so that no seam opens
    // between them.
    AddPicture(drawer, "cap", TopBand(0, kCap), SpriteAt("UI/panel_top"), color::kCream);
    // A plain rectangle is opaque, so nothing behind it has to be drawn.
    AddPicture(drawer, "body", Fill({0, 0, 0, kCap - 4}), nullptr, color::kCream);
    return drawer;
}

NewItemIcon& AddNewBadge(GameObject& cell) {
    GameObject& badge =
        AddPicture(cell, "new", At(anchor::kTopRight, {8, 8}, {96, 42}), SpriteAt("UI/pill"), kBadge).Object();
    AddTranslated(badge, "label", Fill({10, 0, 10, 0}), "item_new", 28, color::kWhite).SetWrapping(false);
    return HiddenBadge(badge);
}

NewItemIcon& AddNewDot(GameObject& tab) {
    return HiddenBadge(
        AddPicture(tab, "new", At(anchor::kTopRight, {-2, -2}, {30, 30}), SpriteAt("UI/circle"), kBadge).Object());
}

void AddLockOverlay(GameObject& cell, AdsPartButton& lock) {
    engine::Image& dim = AddPicture(cell, "item.lock", Fill(), SpriteAt("UI/cell"), color::kInk.WithAlpha(0.3F));
    const Box corner = At(anchor::kBottomRight, {-8, 10}, {88, 88});
    GameObject& play = AddPicture(dim.Object(), "play", corner, SpriteAt("UI/button_face"), color::kLilac).Object();
    AddPicture(play, "ring", Fill(), SpriteAt("UI/button_ring"));
    AddPicture(play, "icon", Fill(20), Icon("play"));
    MakeButton(dim).onClick.Add(&lock, &AdsPartButton::OnClick);
    // The play button is a child of the dim picture, so this one object switches the whole
    // overlay. It has to be set before the call below.
    lock.dimObject = dim.Object();
    lock.dimObject_Disable();
}

}  // namespace scenes
