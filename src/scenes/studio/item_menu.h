#pragma once

#include "scenes/theme.h"
#include "studio/menu/studio_object_button_list.h"

namespace scenes::studio {

// It starts hidden, with nothing listed.
GameStudio::StudioObjectButtonList& AddItemMenu(GameObject& parent, const Box& box);

}  // namespace scenes::studio
