#pragma once

#include <array>

#include "engine/render/gl/frame_plan.h"

namespace engine::gl {

// The locations of the vertex attributes.
enum Attribute : unsigned { kPosition, kUv, kColor };

// The programs, each compiled when first used.
class Shaders {
public:
    Shaders() = default;
    ~Shaders();
    Shaders(const Shaders&) = delete;
    Shaders& operator=(const Shaders&) = delete;

    // Throws std::runtime_error when the driver refuses the program.
    void Use(const FramePlan::State& state, Vector2 targetSize);

private:
    struct Program {
        unsigned name = 0;
        int pixelSize = -1, uvScaleLocation = -1, color = -1, field = -1;
        Vector2 targetSize, uvScale{0};
    };

    static Program Compile(Shader shader);

    std::array<Program, static_cast<std::size_t>(Shader::Count)> programs;
};

}  // namespace engine::gl
