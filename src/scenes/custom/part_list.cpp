/*
 * Builds the list of parts for the drawer and the template for its cells. AddPartList gives a
 * RecyclableList its measures and BuildPartCell as the builder, then hands the list to a
 * PartButtonContainer. A new cell has its button, lock and badge but no item: its icon has no
 * sprite yet.
 */
#include "dressup/custom/part_button.h"
#include "dressup/custom/part_icon_framing.h"
#include "engine/ui/rect_mask.h"
#include "scenes/custom/custom.h"
#include "scenes/item_cell.h"

namespace scenes {
namespace {

using engine::Image;

// Cells are recycled, so what is set here has to suit whichever item a cell comes to show.
void BuildPartCell(GameObject& root) {
    const PartIconFraming& framing = PartIconFraming::Get();
    auto& cell = root.AddComponent<PartButton>();
    cell.normalSprite = SpriteAt("UI/cell_idle");
    cell.selectedSprite = SpriteAt("UI/cell_worn");
    cell.swatchShape = SpriteAt("UI/swatch");
    cell.buttonBackImage = root.AddComponent<Image>(cell.normalSprite, Image::Type::Sliced);
    MakeButton(*cell.buttonBackImage).onClick.Add(&cell, &PartButton::OnClick);

    // An enlarged item may reach past its cell: of two earrings, only one is shown.
    GameObject& window = AddNode(root, "window", Fill(8));
    window.AddComponent<engine::RectMask>();
    // The face and the item share one box, so that they line up. Only the face is then moved by
    // its placement.
    const Box iconBox = Centered(Vector2(framing.targetSize));
    cell.faceCategoryIcon = AddPicture(window, "face", iconBox, SpriteAt(framing.facePicture));
    framing.facePlacement.ApplyTo(*cell.faceCategoryIcon);
    cell.partImage = AddPicture(window, "icon", iconBox, nullptr);
    cell.nativeSizeImage = window.AddComponent<NativeSizeImage>();
    cell.nativeSizeImage->targetImage = cell.partImage;
    cell.nativeSizeImage->targetSize = framing.targetSize;

    // The lock and the badge hang on the root and not in the window, so the mask does not cut off
    // the badge where it reaches past the corner.
    cell.adsPartButton = root.AddComponent<AdsPartButton>();
    AddLockOverlay(root, *cell.adsPartButton);
    cell.newItemIcon = AddNewBadge(root);
}

}  // namespace

Custom::PartButtonContainer& AddPartList(GameObject& drawer, const Box& box) {
    GameObject& object = AddNode(drawer, "custom.parts", box);
    auto& list = object.AddComponent<engine::RecyclableList>();
    list.CreateContent();
    list.cellTemplate = {"custom.part", BuildPartCell};
    list.cellSize = Vector2(PartIconFraming::Get().cellSize);
    list.spacing = {24, 24};
    list.padding = {0, 32, 0, 12};

    auto& container = object.AddComponent<Custom::PartButtonContainer>();
    container.partButtonScroll = list;
    return container;
}

}  // namespace scenes
