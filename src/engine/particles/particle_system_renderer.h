#pragma once

#include "engine/render/drawable.h"
#include "engine/render/material.h"

namespace engine {

// Draws the particles of the system beside it in the world, each with the whole of the material's main texture.
class ParticleSystemRenderer : public Drawable {
public:
    MaterialPtr sharedMaterial;

    void Draw(DrawList& list, const Affine2& view) override;

private:
    Mesh mesh;
};

}  // namespace engine
