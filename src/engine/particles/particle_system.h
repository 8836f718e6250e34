#pragma once

#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "engine/tween/animation_curve.h"

namespace engine {

struct Particle {
    Vector3 position, velocity;  // in the system's simulation space
    Vector3 startSize{1};
    float rotation = 0;  // degrees, clockwise
    Color startColor = Color::White();
    float startLifetime = 1, remainingLifetime = 1;

    // From 0 at birth to 1.
    float Age() const { return 1 - remainingLifetime / startLifetime; }
};

// A constant, a curve, or the band between `curveMin` and `curve`.
struct MinMaxCurve {
    float constant = 0;
    AnimationCurvePtr curve, curveMin;
};

// Sends particles out from a disc round its object, in all directions of the object's plane.
class ParticleSystem : public Component {
public:
    enum class SimulationSpace { Local, World, Custom };
    // Whose scale the particles take: all the objects above, this one alone, or none, and then only the disc grows.
    enum class ScalingMode { Hierarchy, Local, Shape };
    enum class SheetAnimation { WholeSheet, SingleRow };

    struct MainModule {
        float duration = 1;  // of emitting, unless it loops
        bool loop = true, playOnAwake = true, useUnscaledTime = false;
        int maxParticles = 100;
        SimulationSpace simulationSpace = SimulationSpace::Local;
        Ref<Transform> customSimulationSpace;  // with none, the system's own
        ScalingMode scalingMode = ScalingMode::Hierarchy;
    };

    struct EmissionModule {
        float rateOverTime = 10;
        float radius = 0, speed = 100;
        // What each starts as, but for its position and velocity.
        Particle particle;
    };

    // How a texture divides into the frames of an animation, for those who read the particles and draw them.
    struct TextureSheetModule {
        bool enabled = false;
        int numTilesX = 1, numTilesY = 1;
        SheetAnimation animation = SheetAnimation::WholeSheet;
        int rowIndex = 0, cycleCount = 1;
        MinMaxCurve frameOverTime;
    };

    MainModule main;
    EmissionModule emission;
    TextureSheetModule textureSheetAnimation;
    // Factors, by a particle's age.
    AnimationCurvePtr sizeOverLifetime, alphaOverLifetime;

    // While it plays, it advances by itself after each frame's updates.
    bool IsPlaying() const { return playing; }
    void Play(bool withChildren = true);
    // Advances it by hand, and leaves it paused. With `fixedTimeStep`, no step is longer than the engine's fixed one.
    void Simulate(float seconds, bool withChildren, bool restart, bool fixedTimeStep = true);
    // Does nothing when the system is full.
    void Emit(const Particle& particle);

    const std::vector<Particle>& Particles() const { return particles; }
    // Copies as many as fit, and returns their number.
    int GetParticles(std::span<Particle> buffer) const;
    Vector3 CurrentSize(const Particle& particle) const;
    Color CurrentColor(const Particle& particle) const;
    // What the particles' positions are measured in; none for the world.
    const Transform* Space() const;

protected:
    void Awake() override { playing |= main.playOnAwake; }
    void LateUpdate() override;

private:
    std::vector<ParticleSystem*> Family(bool withChildren);
    void Step(float seconds);
    void EmitFromDisc();

    std::vector<Particle> particles;
    bool playing = false;
    float time = 0, owed = 0;  // the part of a particle that the rate has not yet paid for
};

}  // namespace engine
