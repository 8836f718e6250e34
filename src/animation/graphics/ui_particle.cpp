/*
 * Draws a particle system as quads of a UI graphic instead of through its own renderer. Waking
 * finds the components, caches the sheet layout and takes over the renderer's material. Each
 * update then advances the simulation by hand and marks the vertices dirty, and the mesh build
 * reads the live particles and turns each into a quad, with its place, texture cell and colour.
 */
#include "animation/graphics/ui_particle.h"

#include "engine/base/time.h"
#include "engine/ui/canvas.h"

namespace Varnolt::UI::Util {

using engine::ParticleSystem;
using engine::Vector2;

void UIParticle::Awake() {
    Graphic::Awake();
    FindComponent();
    Initialize();
}

void UIParticle::FindComponent() {
    particle = GetComponent<ParticleSystem>();
    if (particle) particleRenderer = GetComponent<engine::ParticleSystemRenderer>();
}

void UIParticle::Initialize() {
    if (particle) {
        mainModule = &particle->main;
        sheetAniModule = &particle->textureSheetAnimation;
        // Sized once, here, so a later rise of the particle limit doesn't enlarge the buffer.
        infos.resize(std::max(mainModule->maxParticles, 0));
        // A sheet that is off or has no tiles leaves the frame count unset, and SheetCell then
        // uses the whole texture.
        if (sheetAniModule->enabled && sheetAniModule->numTilesX > 0 && sheetAniModule->numTilesY > 0) {
            sheetAniFrameCount = sheetAniModule->numTilesX * sheetAniModule->numTilesY;
            sheetAniSize = 1.0F / Vector2(sheetAniModule->numTilesX, sheetAniModule->numTilesY);
            frameOverTime = sheetAniModule->frameOverTime;
        }
    }
    if (particleRenderer) {
        // Otherwise the particles would be drawn twice, by their renderer and by this graphic.
        particleRenderer->SetEnabled(false);
        SetMaterial(particleRenderer->sharedMaterial);
    }
}

void UIParticle::Update() {
    if (particle) {
        const float seconds =
            mainModule->useUnscaledTime ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
        particle->Simulate(seconds, withChildren, /*restart=*/false, /*fixedTimeStep=*/true);
    }
    SetVerticesDirty();
}

void UIParticle::Replay() {
    if (!particle) return;
    particle->Simulate(0, withChildren, /*restart=*/true);
    particle->Play(withChildren);
}

// The module pointers lead into the particle system and are read only once that reference has been
// checked, so clearing it is enough to stop their use.
void UIParticle::OnDestroy() {
    Graphic::OnDestroy();
    infos = {};
    particle = nullptr;
    particleRenderer = nullptr;
}

void UIParticle::BuildMesh(engine::Mesh& mesh, engine::Paint& paint) {
    if (!IsActiveAndEnabled() || !particle) return;
    paint.texture = GetMaterial() ? GetMaterial()->mainTexture : nullptr;
    const auto* canvas = Object().GetComponentInParent<engine::Canvas>();
    const bool undoesCanvasScale = canvas && mainModule->scalingMode == ParticleSystem::ScalingMode::Shape;
    const float canvasScale = undoesCanvasScale ? canvas->ScaleFactor() : 1;
    // Only the returned number of entries is current; the rest of the buffer may hold particles of
    // earlier frames.
    for (const engine::Particle& info : std::span(infos).first(particle->GetParticles(infos))) {
        FillQuad(info, canvasScale);
        mesh.AddQuad(quad[0], quad[1], quad[2], quad[3]);
    }
}

Vector2 UIParticle::LocalPoint(engine::Vector3 position) const {
    const engine::Transform* space = particle->Space();
    if (space == &GetTransform()) return position;
    // No space means the position is already in world coordinates, so only the way into this
    // transform remains.
    return GetTransform().InverseTransformPoint(space ? space->TransformPoint(position) : position);
}

float UIParticle::FrameValue(const engine::Particle& info) const {
    // The lower curve goes first if there is one. Without curves, a constant of 1 with 2 of 5
    // seconds left gives 0.6.
    if (const auto& curve = frameOverTime.curveMin ? frameOverTime.curveMin : frameOverTime.curve)
        return curve->Evaluate(info.Age());
    return frameOverTime.constant > 0 ? frameOverTime.constant - info.remainingLifetime / info.startLifetime
                                      : info.Age();
}

// Row 0 is the bottom row of the texture.
engine::Rect UIParticle::SheetCell(const engine::Particle& info) const {
    if (sheetAniFrameCount == 0) return {0, 0, 1, 1};
    const int across = std::max(sheetAniModule->numTilesX, 1);
    const float cycles = FrameValue(info) * static_cast<float>(sheetAniModule->cycleCount);
    // Keeps the fraction of the current cycle: a value of 0.85 over 2 cycles is 1.7, so progress
    // is 0.7. Taking the floor also wraps negative values into the range, -0.5 to 0.5.
    const auto frameAmong = [progress = cycles - std::floor(cycles)](int count) {
        return engine::Truncate(progress * static_cast<float>(count));
    };

    int frame = 0;
    switch (sheetAniModule->animation) {
        case ParticleSystem::SheetAnimation::WholeSheet: frame = frameAmong(sheetAniFrameCount); break;
        case ParticleSystem::SheetAnimation::SingleRow:
            frame = frameAmong(across) + across * sheetAniModule->rowIndex;
            break;
    }
    // Brings a row index beyond the sheet back into it. On a sheet of 4 by 2, progress 0.7 of the
    // whole gives frame 5, which is row 1, column 1, with its corner at (0.25, 0.5).
    frame %= sheetAniFrameCount;
    const int row = frame / across, column = frame % across;
    const Vector2 corner = sheetAniSize * Vector2(column, row);
    return {corner.x, corner.y, sheetAniSize.x, sheetAniSize.y};
}

void UIParticle::FillQuad(const engine::Particle& info, float canvasScale) {
    const Vector2 center = LocalPoint(info.position) / canvasScale, half = particle->CurrentSize(info) / 2.0F;
    // The sign makes positive rotation clockwise: at 90 degrees the quad's right side points down.
    const float turn = info.rotation * -engine::kDeg2Rad;
    const Vector2 right = half * Vector2(std::cos(turn), std::sin(turn));
    // An unrotated particle gets an exact up vector, since the cosine of a rounded quarter turn
    // isn't quite zero.
    const Vector2 up = half * (turn == 0 ? Vector2(0, 1) : Vector2(std::cos(turn + HALF_PI), std::sin(turn + HALF_PI)));
    const engine::Rect uv = SheetCell(info);
    const engine::Color color = particle->CurrentColor(info);
    // Corners run clockwise from the bottom left, each paired with the same corner of the texture
    // cell.
    quad[0] = {center - right - up, uv.Min(), color};
    quad[1] = {center - right + up, {uv.x, uv.Max().y}, color};
    quad[2] = {center + right + up, uv.Max(), color};
    quad[3] = {center + right - up, {uv.Max().x, uv.y}, color};
}

}  // namespace Varnolt::UI::Util
