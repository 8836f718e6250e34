#include "engine/render/gl/kept_picture.h"

#include <GLES3/gl3.h>

// Needs the header above.
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

namespace engine::gl {
namespace {

// Keeping less than this many screens' worth of pixels does not pay for the copy.
constexpr float kWorthKeeping = 2;
// Nor does drawing a kept picture again to take in less than this many more.
constexpr float kWorthGrowing = 1;
// The light items in front of those that stand still are left out of the picture, up to this many screens' worth, and
// drawn over it each frame: then a change among them (a highlight, a list over the canvas) does not throw it away.
constexpr float kLeftInFront = 2;

// How many of the first items are drawn alike in both.
std::size_t SameItems(const DrawList& one, const DrawList& other) {
    if (one.Size() != other.Size() || one.Background() != other.Background()) return 0;
    const std::size_t count = std::min(one.Items().size(), other.Items().size());
    std::size_t same = 0;
    for (; same < count; ++same) {
        const DrawList::Item& item = one.Items()[same];
        if (item != other.Items()[same]) break;
        const auto indices = std::span(one.Indices()).subspan(item.firstIndex, item.indexCount);
        if (!std::ranges::equal(indices, std::span(other.Indices()).subspan(item.firstIndex, item.indexCount))) break;
        if (!std::ranges::all_of(indices,
                                 [&](std::uint32_t index) { return one.Points()[index] == other.Points()[index]; })) {
            break;
        }
    }
    return same;
}

// The screens' worth of pixels that each item touches, added up from the first: entry i is that of the first i items.
std::vector<float> ScreensCovered(const DrawList& list, std::size_t items) {
    const Rect screen = Rect::FromCorners({}, list.Size());
    std::vector<float> covered(items + 1, 0);
    for (std::size_t i = 0; i < items; ++i) {
        const DrawList::Item& item = list.Items()[i];
        const Rect seen = item.bounds.Intersection(item.clip ? item.clip->Intersection(screen) : screen);
        const float area = seen.IsEmpty() ? 0 : seen.width * seen.height / (screen.width * screen.height);
        covered[i + 1] = covered[i] + area;
    }
    return covered;
}

// Copies must come out as though drawn to the window directly, so it must store what the picture does.
bool HasEightBitColours() {
    GLint red = 0, green = 0, blue = 0;
    glGetIntegerv(GL_RED_BITS, &red);
    glGetIntegerv(GL_GREEN_BITS, &green);
    glGetIntegerv(GL_BLUE_BITS, &blue);
    return red == 8 && green == 8 && blue == 8;
}

}  // namespace

Offscreen::Offscreen(Vector2Int size, bool bgra) : size(size) {
    const GLint format = bgra ? GL_BGRA_EXT : GL_RGBA;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, format, size.x, size.y, 0, format, GL_UNSIGNED_BYTE, nullptr);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

Offscreen::~Offscreen() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);
}

KeptPicture::Use KeptPicture::Next(const DrawList& list, const Rect& newPlacement, Vector2Int newWindowSize) {
    if (!std::exchange(windowChecked, true)) windowIsExact = HasEightBitColours();
    const bool sameWindow = newPlacement == placement && newWindowSize == windowSize;
    const std::size_t same = windowIsExact && sameWindow ? SameItems(list, last) : 0;
    if (items > same) items = 0;

    // Only what has stood still for two frames is kept, so that an animation low in the list is not drawn twice a
    // frame.
    const bool isSettled = same == std::exchange(lastSame, same);
    Use use{items, false};
    // Growing a picture means drawing all of it again, so that is done only where it takes a screen or more off every
    // later frame; otherwise the few items that have settled in front of it go on being drawn over it.
    const std::vector<float> covered = ScreensCovered(list, same);
    std::size_t kept = same;
    while (kept > 0 && covered[same] - covered[kept - 1] < kLeftInFront) --kept;
    const bool isWorthGrowing = items == 0 || covered[kept] - covered[std::min(items, kept)] >= kWorthGrowing;
    if (kept > items && isSettled && covered[kept] >= kWorthKeeping && isWorthGrowing) {
        if (!picture || picture->Size() != newWindowSize) {
            picture.reset();
            picture = std::make_unique<Offscreen>(newWindowSize, bgra);
            if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) picture.reset();
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
        }
        if (picture) use = {kept, true};
    }
    if (use.items == 0) picture.reset();

    last = list;
    placement = newPlacement;
    windowSize = newWindowSize;
    items = use.items;
    return use;
}

void KeptPicture::Forget() {
    picture.reset();
    items = 0;
}

void KeptPicture::BindForDrawing() const {
    glBindFramebuffer(GL_FRAMEBUFFER, picture->Framebuffer());
}

void KeptPicture::CopyToWindow(const Rect& area) const {
    if (area.IsEmpty()) return;
    const Vector2Int min = area.Min(), max = area.Max();
    glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, picture->Framebuffer());
    glBlitFramebuffer(min.x, min.y, max.x, max.y, min.x, min.y, max.x, max.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
}

}  // namespace engine::gl
