/*
 * Keeps the last collected frame and paints it into the window only when something has changed.
 * CollectFrame fills a second list and swaps it in if it differs, which marks the state stale;
 * Draw paints and clears the mark. Both work on one shared DisplayState.
 */
#include "engine/render/display.h"

#include <glm/common.hpp>
#include <utility>

#include "engine/base/statics.h"
#include "engine/platform/application.h"
#include "engine/render/gl/device.h"
#include "engine/render/screen_list.h"
#include "engine/text/glyph_cache.h"

namespace engine {
namespace {
struct DisplayState {
    DrawList frame, next;
    Vector2Int windowSize;
    bool hasWindow = false, stale = true;
    std::uint64_t framesDrawn = 0;
};
}  // namespace

bool Display::Draw(Vector2Int windowSize) {
    auto& state = Static<DisplayState>();
    // The flag is set before the call, as CollectFrame does nothing without it. The first Draw
    // thus has a frame to show.
    if (!std::exchange(state.hasWindow, true)) CollectFrame();
    if (std::exchange(state.windowSize, windowSize) != windowSize) state.stale = true;

    auto& device = Static<gl::Device>();
    if (device.Textures().HasArrivals()) state.stale = true;
    const Rect area = ScreenArea(windowSize);
    // With an empty area the stale mark stays, so the frame is drawn once the window has a size.
    if (!state.stale || area.IsEmpty()) {
        device.Textures().Sweep();
        return false;
    }
    // The first picture (which the window's first showing, drawn before it, may leave blank) comes as soon as it can;
    // the frame after it pays for what later frames would.
    if (state.framesDrawn == 2) device.WarmUpWindow(windowSize, {{Static<GlyphCache>().Page()}});
    device.DrawToWindow(state.frame, area, windowSize);
    state.stale = false;
    ++state.framesDrawn;
    return true;
}

void Display::Invalidate() {
    Static<DisplayState>().stale = true;
}

std::uint64_t Display::FramesDrawn() {
    return Static<DisplayState>().framesDrawn;
}

Rect Display::ScreenArea(Vector2Int windowSize) {
    const Vector2 window = windowSize, scales = window / Screen::Size();
    // The smaller scale fits the whole screen: 1600 by 900 in a window of 800 by 600 has scales
    // 0.5 and 0.67, so it takes 800 by 450 with its corner at (0, 75).
    const Vector2 size = glm::round(Screen::Size() * std::min(scales.x, scales.y));
    const Vector2 corner = glm::floor((window - size) / 2.0F);
    return Rect::FromCorners(corner, corner + size);
}

void Display::CollectFrame() {
    auto& state = Static<DisplayState>();
    if (!state.hasWindow) return;
    CollectScreen(state.next, SortingLayer::System);
    if (state.next != state.frame) {
        std::swap(state.frame, state.next);
        state.stale = true;
    }
    state.next.Reset({}, {});  // lets go of its textures
}

}  // namespace engine
