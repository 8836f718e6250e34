#include "bench/harness/canvas_drag.h"

#include <cmath>

#include "bench/harness/floors.h"
#include "engine/platform/application.h"
#include "studio/editing/studio_object_ui_mouse.h"
#include "studio/hub/studio_manager.h"

namespace bench {

std::optional<double> MedianDragFrame(Stage& stage) {
    using namespace engine;
    const Vector2 middle = Screen::Size() / 2.0F;
    stage.player.Press(middle);
    if (!StudioManager::Instance()->StudioObjectUIMouse().IsDrag()) return std::nullopt;

    float angle = 0;
    return Median(121, [&] {
        angle += 0.1F;
        stage.app->Feed(input::PointerMove{middle + 250.0F * Vector2(std::cos(angle), std::sin(angle))});
        return stage.Frame();
    });
}

}  // namespace bench
