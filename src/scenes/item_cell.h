#pragma once

#include "dressup/custom/ads_part_button.h"
#include "dressup/items/new_item_icon.h"
#include "scenes/theme.h"

// What the item menus of the customisation screen and the studio share.
namespace scenes {

// The top of both screens belongs to the ad banner.
inline constexpr float kBannerHeight = 194;

// The cream drawer along the bottom of the screen.
GameObject& AddDrawer(GameObject& parent, std::string name, float height);

// Both start hidden, on the top right corner of the parent: a label for a cell, and a dot for a tab.
NewItemIcon& AddNewBadge(GameObject& cell);
NewItemIcon& AddNewDot(GameObject& tab);

// Covers the cell with the lock of an item that a video unlocks, and wires it to `lock`. It starts hidden.
void AddLockOverlay(GameObject& cell, AdsPartButton& lock);

}  // namespace scenes
