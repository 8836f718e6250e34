/*
 * Shrinks the camera's viewport along one axis at Start and centres it, so that the picture is
 * 9:16 on the screen size found then.
 */
#include "app/framework/camera_resolution.h"

#include "engine/platform/application.h"
#include "engine/render/camera.h"

void CameraResolution::Start() {
    constexpr float kAspect = 9.0F / 16;
    const engine::Ref<engine::Camera> camera = GetComponent<engine::Camera>();
    engine::Rect& viewport = camera->viewport;
    const float relativeWidth = engine::Screen::Size().x / engine::Screen::Size().y / kAspect;
    // A 9:18 screen gives 0.5 / 0.5625 = 0.89, so the view takes 89% of the height and starts at
    // 0.056. A 3:4 screen gives 1.33, so it takes 75% of the width and starts at 0.125.
    if (relativeWidth < 1) {
        viewport.height = relativeWidth;
        viewport.y = (1 - viewport.height) / 2;
    } else {
        viewport.width = 1 / relativeWidth;
        viewport.x = (1 - viewport.width) / 2;
    }
    camera->letterboxColor = engine::Color::White();
}
