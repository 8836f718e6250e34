#pragma once

#include "dressup/colors/custom_color_popup.h"
#include "dressup/custom/part_button_container.h"
#include "scenes/theme.h"

namespace scenes {

// The scene "Custom".
void BuildCustom();

// Its panels.
Custom::PartButtonContainer& AddPartList(GameObject& drawer, const Box& box);
void AddCategoryRow(GameObject& drawer, const Box& box, Custom::PartButtonContainer& list);
Custom::ColorButtonContainer& AddPaletteStrip(GameObject& canvas, const Box& box);
// Hidden until the strip's palette button opens it.
Custom::CustomColorPopup& AddColorEditor(Custom::ColorButtonContainer& strip);

}  // namespace scenes
