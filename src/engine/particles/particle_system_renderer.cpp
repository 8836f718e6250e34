/*
 * Draws a particle system as one mesh, rebuilt on each call with a coloured rectangle per
 * particle. Positions come from the system's simulation space, and sizes from its scaling mode.
 */
#include "engine/particles/particle_system_renderer.h"

#include "engine/particles/particle_system.h"

namespace engine {
namespace {

Vector3 ScaleOf(const ParticleSystem& system) {
    switch (system.main.scalingMode) {
        case ParticleSystem::ScalingMode::Hierarchy: return system.GetTransform().LossyScale();
        case ParticleSystem::ScalingMode::Local: return system.GetTransform().LocalScale();
        default: return Vector3(1);
    }
}

}  // namespace

void ParticleSystemRenderer::Draw(DrawList& list, const Affine2& view) {
    const auto* system = GetComponent<ParticleSystem>();
    if (!system || system->Particles().empty()) return;
    const Transform &own = GetTransform(), *space = system->Space();
    const Vector3 scale = ScaleOf(*system);

    mesh.Clear();
    for (const Particle& particle : system->Particles()) {
        // In the system's own space, the scale chosen by the mode replaces the transform's.
        // Another space applies its whole transform, and world positions are used as they are.
        const Vector3 center = space == &own ? own.Position() + own.Rotation() * (particle.position * scale)
                               : space       ? space->TransformPoint(particle.position)
                                             : particle.position;
        const Vector2 size = system->CurrentSize(particle) * scale;
        mesh.AddRect(Rect::FromCorners(-size / 2.0F, size / 2.0F), {0, 0, 1, 1}, system->CurrentColor(particle));
        // Negated because particle rotation counts clockwise.
        const Quaternion turn = Euler({0, 0, -particle.rotation});
        // The last four vertices are the rectangle just added. It was built round the origin, so
        // turning before adding `center` spins it about its own middle.
        for (Vertex& corner : std::span(mesh.vertices).last(4))
            corner.position = center + turn * Vector3(corner.position, 0);
    }
    list.Add(mesh, {.texture = sharedMaterial ? sharedMaterial->mainTexture : nullptr}, view);
}

}  // namespace engine
