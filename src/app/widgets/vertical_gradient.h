#pragma once

#include "engine/ui/graphic.h"

// A rectangle that runs from one colour to another: the cheapest background there is to draw.
class VerticalGradient : public engine::Graphic {
public:
    VerticalGradient(engine::Color top, engine::Color bottom) : top(top), bottom(bottom) {}

protected:
    void BuildMesh(engine::Mesh& mesh, engine::Paint& /*paint*/) override {
        const engine::Rect area = GetTransform().LocalRect();
        mesh.AddRect(area, {}, bottom);
        for (engine::Vertex& vertex : mesh.vertices) {
            if (vertex.position.y > area.y) vertex.color = top;
        }
    }

private:
    engine::Color top, bottom;
};
