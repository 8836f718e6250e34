#include "engine/render/gl/device.h"

#include <GLES3/gl3.h>

// Needs the header above.
#include <GLES2/gl2ext.h>

#include <stdexcept>
#include <utility>

#include "engine/base/format.h"

namespace engine::gl {
namespace {

using Point = DrawList::Point;

const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): how GL takes offsets
}

void Scissor(const Rect& area) {
    const Vector2Int corner = area.Min(), size = area.Size();
    glScissor(corner.x, corner.y, size.x, size.y);
}

void Fill(const Rect& area, Color color) {
    if (area.IsEmpty()) return;
    Scissor(area);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Unpremultiply(Bitmap& bitmap) {
    for (Color32& pixel : bitmap.pixels) {
        if (pixel.a == 0 || pixel.a == 255) continue;
        const auto straight = [alpha = pixel.a](int value) {
            return static_cast<std::uint8_t>(std::min(255, (value * 255 + alpha / 2) / alpha));
        };
        pixel = {straight(pixel.r), straight(pixel.g), straight(pixel.b), pixel.a};
    }
}

}  // namespace

Device::Device() {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Point), BufferOffset(offsetof(Point, position)));
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Point), BufferOffset(offsetof(Point, uv)));
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Point), BufferOffset(offsetof(Point, color)));
    for (const Attribute attribute : {kPosition, kUv, kColor}) glEnableVertexAttribArray(attribute);
}

Device::~Device() {
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
}

void Device::DrawToWindow(const DrawList& list, const Rect& placement, Vector2Int windowSize) {
    const KeptPicture::Use keep = kept.Next(list, placement, windowSize);
    if (keep.items == 0) keptLevels.clear();
    bool keptIsWhole = true;
    if (keep.redraw) {
        kept.BindForDrawing();
        keptIsWhole = Draw(list, placement, windowSize, TextureCache::Use::Again, {.end = keep.items, .isKept = true});
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const Rect window = Rect::FromCorners({}, windowSize);
    if (placement != window) Fill(window, Color::Black());
    Draw(list, placement, windowSize, TextureCache::Use::Again, {.first = keep.items, .sameFrame = keep.redraw});
    // Nothing would draw what is missing into the kept picture later.
    if (!keptIsWhole) kept.Forget();
}

Bitmap Device::DrawToBitmap(const DrawList& list, const Rect& placement, Vector2Int size) {
    if (size.x < 1 || size.y < 1 || list.Size().x < 1 || list.Size().y < 1) return {};
    if (!std::exchange(hasDrawn, true)) WarmUp();
    const Offscreen target(size, context.HasBgra());
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(Format("Cannot draw a picture of {} x {} pixels", size.x, size.y));
    }
    Draw(list, placement, size, TextureCache::Use::Once, {});

    Bitmap bitmap(size.x, size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    if (list.Background().a < 1) {
        Unpremultiply(bitmap);
    } else {
        for (Color32& pixel : bitmap.pixels) pixel.a = 255;  // blending may have rounded it down
    }
    return bitmap;
}

// Mesa's software rasteriser rounds a context's first picture differently from all later ones, so that one is thrown
// away.
void Device::WarmUp() {
    const Rect pixel{0, 0, 1, 1};
    Mesh quad;
    quad.AddRect(pixel, pixel, Color::White().WithAlpha(0.5F));
    DrawList list;
    list.Reset(pixel.Size(), Color::Clear());
    list.Add(quad, {}, {});
    DrawToBitmap(list, pixel, pixel.Size());
}

// One transparent quad over the window's first pixel for each program, blended and not, which the frame then draws
// over. Mesa's software rasteriser builds a program anew for each such state and target.
void Device::WarmUpWindow(Vector2Int windowSize, std::span<const TexturePtr> pictures) {
    if (windowSize.x < 1 || windowSize.y < 1) return;
    plan.Clear();
    plan.points.clear();
    const Rect pixel{0, 0, 1, 1};
    const auto add = [&](FramePlan::State state) {
        const auto first = static_cast<std::uint32_t>(plan.points.size());
        for (const Vector2& corner : {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)}) {
            plan.points.push_back({corner, corner, {}});
        }
        const auto start = static_cast<std::uint32_t>(plan.indices.size());
        plan.indices.insert(plan.indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
        plan.batches.push_back({state, start, 6});
    };
    // The driver also builds a program anew for each kind of texture, so colour pictures are warmed up with one of
    // their own as well, and letters with pages of one channel.
    std::vector<TextureLevel> pictureLevels{{warmUpPicture, 0}}, glyphLevels;
    for (const TexturePtr& picture : pictures)
        (picture->IsAlphaOnly() ? glyphLevels : pictureLevels).push_back({picture, 0});
    const std::vector<TextureLevel> plain{{}}, either = [&] {
        std::vector<TextureLevel> both = pictureLevels;
        both.emplace_back();
        return both;
    }();
    // Each program with what it is drawn with: letters are always blended.
    const std::pair<Shader, const std::vector<TextureLevel>*> uses[] = {
        {Shader::Solid, &plain},   {Shader::Picture, &pictureLevels}, {Shader::TintedPicture, &pictureLevels},
        {Shader::Shaded, &either}, {Shader::GlyphFace, &glyphLevels}, {Shader::GlyphOutline, &glyphLevels}};
    for (const auto& [shader, levels] : uses) {
        const bool isGlyph = shader == Shader::GlyphFace || shader == Shader::GlyphOutline;
        for (const bool blended : {true, false}) {
            if (isGlyph && !blended) continue;
            for (const TextureLevel& level : *levels) {
                add({.shader = shader,
                     .level = level,
                     .color = {},
                     .glyphs = {.outlineWidth = 0.1F, .outlineColor = Color::White()},
                     .scissor = pixel,
                     .blended = blended});
            }
        }
    }
    SendGeometry();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, windowSize.x, windowSize.y);
    glDisable(GL_DITHER);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    // Nothing is dropped here: what this sends was used before the frame's pictures, so it goes first if need be.
    const std::size_t ready = textures.Prepare(plan.batches, TextureCache::Use::Again);
    for (const auto& batch : std::span(plan.batches).first(ready)) {
        if (textures.IsReady(batch.state.level)) DrawBatch(batch, windowSize);
    }
    // And the copy of a kept picture to the window, which the driver also builds a program for.
    const Offscreen copy({1, 1}, context.HasBgra());
    glScissor(0, 0, 1, 1);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, copy.Framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, 1, 1, 0, 0, 1, 1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    plan.Clear();
}

bool Device::Draw(const DrawList& list, const Rect& placement, Vector2Int targetSize, TextureCache::Use use,
                  const Part& part) {
    plan.Make(list, placement, targetSize, part.first, part.end);
    SendGeometry();

    glViewport(0, 0, targetSize.x, targetSize.y);
    glDisable(GL_DITHER);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    if (part.first == 0) {
        Fill(plan.background, list.Background());
    } else {
        kept.CopyToWindow(plan.background);
    }
    std::span<const FramePlan::Batch> rest = plan.batches;
    bool isWhole = true;  // no picture is still to arrive
    bool sameFrame = part.sameFrame;
    do {
        const std::size_t ready = textures.Prepare(rest, use, std::exchange(sameFrame, false));
        for (const auto& batch : rest.first(ready)) {
            if (textures.IsReady(batch.state.level)) {
                DrawBatch(batch, targetSize);
            } else {
                isWhole = false;
            }
        }
        rest = rest.subspan(ready);
        if (!rest.empty()) glFinish();  // so that the next textures can have the memory of these
        // The rest of the frame, drawn next, may need these textures too.
        if (part.isKept) break;
        // The kept picture shows these, so they stay as long as it does.
        textures.Hold(keptLevels);
        textures.Finish(use);
    } while (!rest.empty());
    if (part.isKept) {
        keptLevels.clear();
        for (const auto& batch : plan.batches) keptLevels.push_back(batch.state.level);
    }
    glDisable(GL_SCISSOR_TEST);
    plan.Clear();
    return isWhole;
}

void Device::DrawBatch(const FramePlan::Batch& batch, Vector2Int targetSize) {
    shaders.Use(batch.state, targetSize);
    textures.Bind(batch.state.level);
    Scissor(batch.state.scissor);
    (batch.state.blended ? glEnable : glDisable)(GL_BLEND);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                   BufferOffset(batch.firstIndex * sizeof(std::uint32_t)));
}

void Device::SendGeometry() {
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(plan.points.size() * sizeof(Point)), plan.points.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(plan.indices.size() * sizeof(std::uint32_t)),
                 plan.indices.data(), GL_STREAM_DRAW);
}

}  // namespace engine::gl
