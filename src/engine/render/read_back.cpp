/*
 * Draws a screen area, or a render texture's kept list, into a bitmap. The screen functions share
 * one path: round and clip the area, collect the drawables, draw them shifted.
 */
#include "engine/render/read_back.h"

#include <glm/common.hpp>

#include "engine/base/statics.h"
#include "engine/platform/application.h"
#include "engine/render/gl/device.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen_list.h"

namespace engine {
namespace {

Rect WholeScreen() {
    return Rect::FromCorners({}, Screen::Size());
}

Bitmap Read(Rect area, SortingLayer frontmost) {
    const Vector2 corner = glm::round(area.Min());
    // Rounded apart from the corner, the size does not depend on the position: x 10.4 with width
    // 20.4 gives 10 to 30, not 10 to 31.
    area = Rect::FromCorners(corner, corner + glm::round(area.Size()));
    if (area.IsEmpty()) return {};
    area = area.Intersection(WholeScreen());
    if (area.IsEmpty()) return {};

    DrawList list;
    CollectScreen(list, frontmost);
    // Shifts the screen so that the area's corner falls on the bitmap's origin.
    return Static<gl::Device>().DrawToBitmap(list, Rect::FromCorners(-area.Min(), Screen::Size() - area.Min()),
                                             area.Size());
}

}  // namespace

Bitmap ReadScreen(Rect area) {
    return Read(area, SortingLayer::UI);
}

Bitmap ReadScreen() {
    return ReadScreen(WholeScreen());
}

Bitmap ReadDisplay() {
    return Read(WholeScreen(), SortingLayer::System);
}

Bitmap RenderTexture::Read(int width, int height) const {
    return Static<gl::Device>().DrawToBitmap(content, Rect::FromCorners({}, {width, height}), {width, height});
}

}  // namespace engine
