/*
 * Ages, moves and emits particles in steps, driven by LateUpdate while playing or by Simulate by
 * hand. Both end in Step, which clears out the dead, works out from the rate how many are due, and
 * has each one placed on the disc, moved into the simulation space and added if there is room.
 */
#include "engine/particles/particle_system.h"

#include "engine/base/random.h"
#include "engine/base/time.h"

namespace engine {

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
    return withChildren ? Object().GetComponentsInChildren<ParticleSystem>() : std::vector{this};
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) system->playing = true;
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart, bool fixedTimeStep) {
    // Rounding up keeps each step within the fixed length: 0.05 s makes 3 steps of about 0.0167 s.
    // Zero seconds makes none, though a restart still clears the particles.
    const int steps = fixedTimeStep ? Truncate(std::ceil(seconds / Time::kFixedDeltaTime)) : 1;
    for (ParticleSystem* system : Family(withChildren)) {
        system->playing = false;
        if (restart) {
            system->particles.clear();
            system->time = system->owed = 0;
        }
        for (int i = 0; i < steps; ++i) system->Step(seconds / static_cast<float>(steps));
    }
}

void ParticleSystem::LateUpdate() {
    if (playing) Step(main.useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void ParticleSystem::Step(float seconds) {
    for (Particle& particle : particles) {
        particle.position += particle.velocity * seconds;
        particle.remainingLifetime -= seconds;
    }
    // The dead go before new ones are emitted, so their places can be filled in the same step.
    std::erase_if(particles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });

    // Without looping, time past the duration earns nothing: with a duration of 1 and `time` at
    // 0.9, a step of 0.2 pays for 0.1 s.
    owed += emission.rateOverTime * (main.loop ? seconds : std::min(seconds, std::max(main.duration - time, 0.0F)));
    time += seconds;
    const int due = std::min(Truncate(owed), main.maxParticles);
    // Drops the whole part even where the maximum cut `due`, so a full system builds up no
    // backlog. From 2.7, two are due and 0.7 carries over.
    owed -= std::trunc(owed);
    for (int i = 0; i < due; ++i) EmitFromDisc();
}

void ParticleSystem::EmitFromDisc() {
    const float angle = Random::Range(0.0F, 2 * kPi);
    const Vector3 direction{std::cos(angle), std::sin(angle), 0};
    Particle particle = emission.particle;
    particle.remainingLifetime = particle.startLifetime;
    // The square root spreads particles evenly over the disc's area; a plain random factor would
    // crowd the centre. A value of 0.25 lands at half the radius.
    particle.position = direction * emission.radius * std::sqrt(Random::Value());
    particle.velocity = direction * emission.speed;

    const Transform &own = GetTransform(), *space = Space();
    if (space != &own) {
        const auto inSpace = [&](Vector3 local) {
            return space ? space->InverseTransformPoint(own.TransformPoint(local)) : own.TransformPoint(local);
        };
        // A velocity has no place, so the transformed origin is subtracted to cancel the
        // translation and leave rotation and scale.
        particle.velocity = inSpace(particle.velocity) - inSpace({});
        particle.position = inSpace(particle.position);
    } else if (main.scalingMode == ScalingMode::Shape) {
        // Stretches the starting position but not the velocity.
        particle.position *= own.LossyScale();
    }
    Emit(particle);
}

void ParticleSystem::Emit(const Particle& particle) {
    const bool isAlive = particle.startLifetime > 0 && particle.remainingLifetime > 0;
    if (isAlive && std::ssize(particles) < main.maxParticles) particles.push_back(particle);
}

int ParticleSystem::GetParticles(std::span<Particle> buffer) const {
    const std::size_t count = std::min(buffer.size(), particles.size());
    std::copy_n(particles.begin(), count, buffer.begin());
    return static_cast<int>(count);
}

Vector3 ParticleSystem::CurrentSize(const Particle& particle) const {
    return particle.startSize * (sizeOverLifetime ? sizeOverLifetime->Evaluate(particle.Age()) : 1);
}

Color ParticleSystem::CurrentColor(const Particle& particle) const {
    const float fade = alphaOverLifetime ? Clamp01(alphaOverLifetime->Evaluate(particle.Age())) : 1;
    return particle.startColor.WithAlpha(particle.startColor.a * fade);
}

const Transform* ParticleSystem::Space() const {
    if (main.simulationSpace == SimulationSpace::World) return nullptr;
    // Custom without a transform falls through to the system's own.
    const bool isCustom = main.simulationSpace == SimulationSpace::Custom && main.customSimulationSpace;
    return isCustom ? main.customSimulationSpace.Get() : &GetTransform();
}

}  // namespace engine
