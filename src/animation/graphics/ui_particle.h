#pragma once

#include <array>

#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_renderer.h"
#include "engine/ui/graphic.h"

namespace Varnolt::UI::Util {

// Steps the particle system beside it and draws it in its renderer's place, sorted and masked as any graphic is.
// The system's capacity and the layout of its sheet are read on waking.
class UIParticle : public engine::Graphic {
public:
    bool withChildren = true;

    bool WithChildren() const { return withChildren; }
    engine::ParticleSystem* Particle() const { return particle.Get(); }
    engine::ParticleSystemRenderer* ParticleRenderer() const { return particleRenderer.Get(); }

    void Replay();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void BuildMesh(engine::Mesh& mesh, engine::Paint& paint) override;

private:
    static constexpr float HALF_PI = 1.5707964F;

    void FindComponent();
    void Initialize();
    engine::Vector2 LocalPoint(engine::Vector3 position) const;
    float FrameValue(const engine::Particle& info) const;
    engine::Rect SheetCell(const engine::Particle& info) const;
    void FillQuad(const engine::Particle& info, float canvasScale);

    std::array<engine::Vertex, 4> quad;
    engine::Ref<engine::ParticleSystem> particle;
    engine::Ref<engine::ParticleSystemRenderer> particleRenderer;
    // Both point into `particle`.
    const engine::ParticleSystem::MainModule* mainModule = nullptr;
    const engine::ParticleSystem::TextureSheetModule* sheetAniModule = nullptr;
    std::vector<engine::Particle> infos;
    engine::MinMaxCurve frameOverTime;
    int sheetAniFrameCount = 0;
    engine::Vector2 sheetAniSize;
};

}  // namespace Varnolt::UI::Util
