#pragma once

#include "scenes/theme.h"

class DetailContentPool;

namespace scenes {

// Adds the package shop to the scene, hidden until that button is tapped.
void AddShop(engine::Button& opener);

// The twenty slots that show a package's items, in the middle of the parent.
DetailContentPool& AddPackageDetails(GameObject& parent);

}  // namespace scenes
