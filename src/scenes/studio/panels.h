#pragma once

#include <vector>

#include "engine/base/ref.h"
#include "scenes/theme.h"
#include "studio/hub/studio_manager.h"

// The panels of the studio. Each builder gives the manager its references to what it has made.
namespace scenes::studio {

using Areas = std::vector<engine::Ref<engine::Transform>>;

// From the back. The menus lie over the outline, whose buttons keep clear of them. An object held over the menus is
// drawn over them, so that it can be seen going into the trash.
inline constexpr int kPictureOrder = order::kScreen, kOutlineOrder = order::kScreen + 1,
                     kMenuOrder = order::kScreen + 2, kHeldOrder = order::kScreen + 3;
inline constexpr float kDrawerHeight = 624;

// A root canvas with one unit to the pixel, and the pixels that a unit of the menus has.
GameObject& AddPixelCanvas(std::string name, int sortingOrder);
float MenuScale();
// A white line with a dark edge along the parent's four sides, which shows on any picture.
void AddBorder(GameObject& parent, float width);
// Gives the button the click sound, for actions that play none themselves.
engine::Button& WithClick(engine::Button& button);

// The three layers and the canvas with its pools: all that a saved picture shows. Returns its root.
GameObject& AddPictureCanvas(StudioManager& manager);
void AddObjectPools(GameObject& canvas, StudioManager& manager);

struct Menus {
    GameObject& root;
    engine::Button &shopButton, &cameraButton;
    Areas covered;  // by the menus and the banner
};
Menus AddMenus(StudioManager& manager);
void AddTabs(GameObject& drawer, StudioManager& manager);
GameObject& AddDollList(GameObject& parent, const Box& box, StudioManager& manager);
// It shows itself while a bubble is selected.
GameObject& AddBubblePalette(GameObject& parent, const Box& box);

void AddSelectionOutline(StudioManager& manager, Areas obstacles);

// The camera button opens it in the menus' place. `hidden` is all else that must stay out of a picture.
void AddCaptureView(StudioManager& manager, const Menus& menus, std::vector<engine::Ref<GameObject>> hidden);

}  // namespace scenes::studio
