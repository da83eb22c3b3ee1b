/*
 * Moves particles towards its node in each late update, takes out those that arrive and raises a
 * signal for each. The signals wait until every system has been pulled, so that a listener may add
 * systems while no loop is walking the list.
 */
#include "engine/animation/ParticleAttractor.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/assets/Registration.h"
#include "engine/core/Lists.h"

namespace engine {

ENGINE_COMPONENT(ParticleAttractor);

namespace {

/// Early enough that not even the longest frame ends its life first.
float ArrivalAge(const Particle& particle) {
    return particle.lifetime - World::MaxFrameSeconds;
}

} // namespace

void ParticleAttractor::AddSystem(ParticleSystem* system) {
    if (system && !Contains(_systems, system))
        _systems.emplace_back(system);
}

void ParticleAttractor::OnLateUpdate() {
    std::erase_if(_systems, [](const ParticleSystem* system) { return !system; });
    int arrivals = 0;
    for (ParticleSystem* system : _systems)
        arrivals += Pull(*system);
    for (; arrivals > 0; --arrivals)
        _onAttracted.Emit();
}

int ParticleAttractor::Pull(ParticleSystem& system) const {
    // Particles are kept in their system's space, so the target is brought there.
    const Vec3 target = TransformPoint(system.WorldToParticles(), GetNode().Position());
    const float delta = system.DeltaTime();
    for (Particle& particle : system.Particles()) {
        // With a lifetime of 2 s and a delay of 0.3, the pull begins at an age of 0.6 s.
        const float start = particle.lifetime * _delay;
        const float before = InverseLerp(start, ArrivalAge(particle), particle.age - delta);
        const float now = InverseLerp(start, ArrivalAge(particle), particle.age);
        // This frame's share of the remaining way, which makes the whole flight a steady acceleration.
        const float share = now < 1 ? (now * now - before * before) / (1 - before * before) : 1;
        // Going from 0.5 to 0.6 of the pull covers (0.36 - 0.25) / (1 - 0.25), about 0.15 of what
        // is left. At a share of 1 the particle sits on the target with no speed of its own.
        particle.position = Lerp(particle.position, target, share);
        particle.velocity *= 1 - share;
    }
    const auto arrives = [](const Particle& particle) { return particle.age >= ArrivalAge(particle); };
    return static_cast<int>(std::erase_if(system.Particles(), arrives));
}

} // namespace engine
