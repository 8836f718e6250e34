#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace engine {

struct Vertex {
    Vector2 position;
    Vector2 uv;  // from the bottom-left corner of the picture
    Color color = Color::White();

    bool operator==(const Vertex&) const = default;
};

// Triangles in a graphic's own space.
struct Mesh {
    void Clear() {
        vertices.clear();
        indices.clear();
    }

    // The corners go round the quad.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        vertices.insert(vertices.end(), {a, b, c, d});
        indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
    }

    // Bottom-left, top-left, top-right, bottom-right.
    void AddRect(const Rect& area, const Rect& uv, Color color) {
        AddQuad({area.Min(), uv.Min(), color}, {{area.x, area.Max().y}, {uv.x, uv.Max().y}, color},
                {area.Max(), uv.Max(), color}, {{area.Max().x, area.y}, {uv.Max().x, uv.y}, color});
    }

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

}  // namespace engine
