#include "engine/render/gl/shaders.h"

#include <GLES3/gl3.h>

#include <stdexcept>
#include <string>

#include "engine/base/format.h"
#include "engine/render/gl/texture_cache.h"
#include "engine/render/glyph_field.h"

namespace engine::gl {
namespace {

constexpr const char* kVertexSource = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 pointUv;
layout(location = 2) in vec4 pointColor;
uniform vec2 pixelSize, uvScale;
out vec2 uv;
out vec4 shade;
void main() {
    gl_Position = vec4(position * pixelSize - 1.0, 0.0, 1.0);
    uv = pointUv * uvScale;
    shade = pointColor;
})";

// `field` holds the distance values of the face's edge and of the outline's, and how much the value changes across the
// page's width and height.
constexpr const char* kFragmentHead = R"(#version 300 es
precision highp float;
uniform highp sampler2D picture;
uniform vec4 color, field;
in vec2 uv;
in vec4 shade;
out vec4 result;
vec2 FaceAndOutline() {
    vec2 across = dFdx(uv) * field.zw, up = dFdy(uv) * field.zw;
    float pixelsPerValue = inversesqrt(0.5 * (dot(across, across) + dot(up, up)));
    // The field ends at 0. In tiny text the ramp must end before that, or each glyph's whole box is tinted.
    vec2 slope = max(vec2(pixelsPerValue), 0.5 / field.xy);
    return clamp((texture(picture, uv).a - field.xy) * slope + 0.5, 0.0, 1.0);
}
)";

// In the order of Shader. Mesa's software rasteriser runs the first three in 8-bit arithmetic, several times as fast,
// as long as they do no more than this: hence one colour as a uniform wherever the vertices agree.
constexpr const char* kFragmentBodies[] = {
    "result = color;",
    "result = texture(picture, uv);",
    "result = texture(picture, uv) * color;",
    // The min keeps this one off that path, which blends vertex colours wrongly.
    "result = texture(picture, uv) * min(shade, 1.0);",
    "result = shade * FaceAndOutline().x;",
    // Just so much that, with the face laid over it, none shows through a fading face and no seam lies between them.
    R"(vec2 cover = FaceAndOutline();
       result = color * (shade.a * (cover.y - cover.x + 1e-4 * cover.y) / (1.0001 - cover.x * shade.a));)",
};

void Attach(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

float EdgeValue(float emsOutside) {
    constexpr float kValuePerEm = 0.5F * kGlyphTexelsPerEm / kGlyphSpread, kFarthest = 0.03F;
    return std::max(kFarthest, 0.5F - emsOutside * kValuePerEm);
}

}  // namespace

Shaders::~Shaders() {
    for (const Program& program : programs) glDeleteProgram(program.name);
}

void Shaders::Use(const FramePlan::State& state, Vector2 targetSize) {
    Program& program = programs.at(static_cast<std::size_t>(state.shader));
    if (program.name == 0) program = Compile(state.shader);
    glUseProgram(program.name);
    if (program.targetSize != targetSize) {
        program.targetSize = targetSize;
        glUniform2f(program.pixelSize, 2 / targetSize.x, 2 / targetSize.y);
    }
    const Vector2 uvScale = TextureCache::CoordinateScale(state.level);
    if (program.uvScale != uvScale) {
        program.uvScale = uvScale;
        glUniform2f(program.uvScaleLocation, uvScale.x, uvScale.y);
    }

    Color color = state.color.ToColor();
    if (program.field >= 0) {
        const GlyphStyle& style = state.glyphs;
        // The copy's coordinates run across its whole size.
        const Vector2 span = Vector2(TextureCache::DeviceSize(state.level)) * (0.5F / kGlyphSpread);
        glUniform4f(program.field, EdgeValue(style.dilate), EdgeValue(style.dilate + style.outlineWidth), span.x,
                    span.y);
        color = style.outlineColor.WithAlpha(1) * style.outlineColor.a;
    }
    if (program.color >= 0) glUniform4f(program.color, color.r, color.g, color.b, color.a);
}

Shaders::Program Shaders::Compile(Shader shader) {
    const GLuint name = glCreateProgram();
    const std::string fragment =
        Format("{}void main() {{ {} }}", kFragmentHead, kFragmentBodies[static_cast<std::size_t>(shader)]);
    Attach(name, GL_VERTEX_SHADER, kVertexSource);
    Attach(name, GL_FRAGMENT_SHADER, fragment.c_str());
    glLinkProgram(name);

    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (!linked) {
        glDeleteProgram(name);
        throw std::runtime_error("Cannot draw: the graphics driver does not accept OpenGL ES 3.0 shaders");
    }
    return {name, glGetUniformLocation(name, "pixelSize"), glGetUniformLocation(name, "uvScale"),
            glGetUniformLocation(name, "color"), glGetUniformLocation(name, "field")};
}

}  // namespace engine::gl
