/*
 * Measures the cheapest form of several jobs and reports benchmarks beside them. Each floor holds
 * a function that runs when its value is first asked for, so starting the program opens no window
 * and launches no child. Compare is what asks, which is why it belongs after a benchmark's loop.
 * It only records floor, limit and figure as counters and does not judge the ratio itself.
 */
#include "bench/harness/floors.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>

#include "bench/harness/bare_window.h"
#include "bench/harness/plain_png.h"
#include "bench/harness/process_start.h"
#include "engine/platform/application.h"

namespace bench {
namespace {

constexpr int kStarts = 7;

StartCost StartBareWindow() {
    return MeasureStart({"bare-window"}, kBareWindowReady);
}

// Needs no vertex buffer: the corner comes from the vertex's number. Numbers 0 to 3 give (0,0),
// (1,0), (0,1) and (1,1), which the strip joins into a full window; number 2, for instance, lands
// at (-1, 1).
void UseLayerProgram() {
    constexpr std::pair<GLenum, const char*> kShaders[] = {{GL_VERTEX_SHADER, R"(#version 300 es
            out vec2 place;
            void main() {
                place = vec2(gl_VertexID & 1, gl_VertexID >> 1);
                gl_Position = vec4(place * 2.0 - 1.0, 0.0, 1.0);
            })"},
                                                           {GL_FRAGMENT_SHADER, R"(#version 300 es
            precision highp float;
            uniform sampler2D picture;
            in vec2 place;
            out vec4 color;
            void main() { color = texture(picture, place); })"}};
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] : kShaders) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    glUseProgram(program);
}

double MeasureFourLayers() {
    // Must come first, since every GL call below needs its context. When it goes, the context that
    // was current before returns, so a Stage may be alive meanwhile.
    const BareWindow window;
    UseLayerProgram();
    const engine::Bitmap layer(kWindowWidth, kWindowHeight, {120, 60, 90, 128});
    GLuint textures[4];
    glGenTextures(std::size(textures), textures);
    for (const GLuint texture : textures) {
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, layer.width, layer.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     layer.pixels.data());
        // The default filter wants mipmaps, and without them the texture would be incomplete and
        // sample as black.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }
    glEnable(GL_BLEND);
    // Colours count as already multiplied by alpha: red 120 over red 120 at alpha 128 gives 120 +
    // 120 * 127 / 255, about 180.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const auto drawFrame = [&textures] {
        glClear(GL_COLOR_BUFFER_BIT);
        for (const GLuint texture : textures) {
            glBindTexture(GL_TEXTURE_2D, texture);
            glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        }
        // GL only queues the draws; waiting here puts the work itself inside the measured time.
        glFinish();
    };
    const double frame = Median(101, [&] { return Milliseconds(drawFrame); });
    // GL keeps an error until it is read, so one check at the end covers all the calls above.
    if (glGetError() != GL_NO_ERROR) throw std::runtime_error("the four layers were not drawn");
    return frame;
}

double MeasurePngEncode() {
    const engine::Vector2Int size = engine::ApplicationInfo().screenSize;
    return PlainPngMilliseconds(SamplePicture(size.x, size.y));
}

}  // namespace

const Floor kBareWindowStart("bare window's start", "ms",
                             [] { return Median(kStarts, [] { return StartBareWindow().milliseconds; }); });
const Floor kBareWindowMemory("bare window's memory", "MB", [] { return StartBareWindow().megabytes; });
const Floor kFourLayers("four layers", "ms", MeasureFourLayers);
const Floor kPngEncode("libpng, one screen", "ms", MeasurePngEncode);

void Compare(benchmark::State& state, const Floor& floor, double limit, std::optional<double> figure) {
    state.SetLabel(floor.unit + " " + floor.name);
    state.counters["floor"] = floor.Value();
    state.counters["limit"] = limit;
    if (figure) state.counters["figure"] = *figure;
}

double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Calls `measure` exactly `count` times in sequence, so it may carry state from one call to the
// next. `count` must be at least 1. Five values give the third smallest, and an even count gives
// the upper of the two middle ones.
double Median(int count, const std::function<double()>& measure) {
    std::vector<double> values(count);
    std::ranges::generate(values, measure);
    std::ranges::sort(values);
    return values[count / 2];
}

}  // namespace bench
