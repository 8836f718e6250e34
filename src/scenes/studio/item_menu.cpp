#include "scenes/studio/item_menu.h"

#include "engine/ui/layout/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "scenes/item_cell.h"
#include "scenes/studio/photo.h"

namespace scenes::studio {
namespace {

using namespace GameStudio;

// One more than the highest item number that a tab can list.
constexpr int kCells = 100;
constexpr float kCellSize = 220, kIconSize = 184;

// How the items of a whole layer are shown: enlarged to fill the cell, on a ground that pale ones stand out against.
struct Close {
    StudioObjectType type;
    Vector2 zoom;  // of a background, it also undoes the stretch that the button gives the icon
    Vector2 shift;
    Color ground;
};
const Close kCloseUps[] = {
    {StudioObjectType::BACKGROUND, {1.25F, 1.25F * 1.6F / 1.3F}, {0, 0}, color::kMist},
    {StudioObjectType::PATTERN, {4.6F, 4.6F}, {0, 0}, Color::Hex(0xb3a6e6)},
    {StudioObjectType::TOPDECO, {2.2F, 2.2F}, {0, 30}, Color::Hex(0xd5ebff)},
};

class ItemCell : public StudioObjectButton {
public:
    engine::Ref<engine::Image> face, rim;
    engine::Ref<engine::Transform> lens;
    engine::Ref<GameObject> noneIcon;

    void SetIndex(StudioObjectType type, int item) override {
        StudioObjectButton::SetIndex(type, item);
        const auto* found = std::ranges::find(kCloseUps, type, &Close::type);
        const bool isLayer = found != std::end(kCloseUps);
        const Close look = isLayer && item != 0 ? *found : Close{type, {1, 1}, {}, color::kMist};
        face->SetColor(look.ground);
        lens->SetLocalScale({look.zoom, 1});
        lens->SetAnchoredPosition(look.shift);
        rim->SetColor(look.ground);
        rim->Object().SetActive(isLayer);
        noneIcon->SetActive(isLayer && item == 0 && !IsGalleryItem(type, item));
    }
};

StudioObjectButton& AddCell(GameObject& grid) {
    engine::Image& face = AddPicture(grid, "studio.item", Centered(Vector2(kCellSize)), SpriteAt("UI/cell"));
    GameObject& object = face.Object();
    object.SetActive(false);
    auto& cell = object.AddComponent<ItemCell>();
    cell.face = face;
    MakeButton(face).onClick.Add(&cell, &StudioObjectButton::OnClick);

    GameObject& window = AddNode(object, "window", Fill(10));
    window.AddComponent<engine::RectMask>();
    GameObject& lens = AddNode(window, "lens", Centered({}));
    cell.lens = lens.GetTransform();
    cell.studioObjectImage = AddPicture(lens, "icon", Centered({}), nullptr);
    cell.nativeSizeImage = AddSizeFitter(*cell.studioObjectImage, kIconSize);
    // It rounds the corners of a picture that fills the window.
    cell.rim = AddPicture(object, "rim", Fill(), SpriteAt("StudioUI/cell_rim"));
    cell.noneIcon = AddPicture(object, "none", Centered({110, 110}), Icon("none"), color::kLilac).Object();
    cell.galleryIcon = SpriteAt("StudioUI/item_gallery");
    cell.emptySpeechBubbleIcon = SpriteAt("StudioUI/tab_bubble");

    cell.specialObjectIcon =
        AddPicture(object, "animated", At(anchor::kTopLeft, {8, -8}, {56, 56}), SpriteAt("StudioUI/item_animated"));
    cell.studioAdsButton = object.AddComponent<StudioAdsButton>();
    AddLockOverlay(object, *cell.studioAdsButton);
    cell.newItemIcon = AddNewBadge(object);
    return cell;
}

}  // namespace

StudioObjectButtonList& AddItemMenu(GameObject& parent, const Box& box) {
    GameObject& area = AddNode(parent, "studio.items", box);
    area.SetActive(false);
    engine::ScrollRect& scroll = AddScrollView(area, "studio.item_list", Fill());
    auto& grid = scroll.content->Object().AddComponent<engine::GridLayoutGroup>(Vector2(kCellSize), Vector2(20), 5);
    grid.padding = {31, 28, 31, 14};
    grid.childAlignment = anchor::kTopLeft;

    auto& list = area.AddComponent<StudioObjectButtonList>();
    for (int i = 0; i < kCells; ++i) list.buttonPools.emplace_back(AddCell(grid.Object()));
    list.studiObjectScroll = scroll;
    list.rectTrans = list.scrollStudioObjectButtonList = scroll.GetTransform();
    // The bubbles' palette lies outside the drawer, so their list needs no place of its own.
    list.scrollStudioObjectButton_Target = list.scrollStudioObjectButton_SpeechBubble_Target = area.GetTransform();
    return list;
}

}  // namespace scenes::studio
