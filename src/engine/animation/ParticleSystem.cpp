/*
 * Simulates particles and hands them to the renderer as textured quads. Starting a system, or
 * emitting by hand, registers it with the world's `ParticleRunner`, which steps it in the particle
 * phase, draws it when the renderer collects, and drops it once it no longer plays. A step moves
 * the living particles and then emits new ones by bursts, by time and by distance travelled, all
 * of which end in `Spawn`. `_emitting` governs only this emission, so a stopped system still moves
 * the particles that it has.
 */
#include "engine/animation/ParticleSystem.h"

#include "engine/assets/Registration.h"
#include "engine/core/Lists.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <algorithm>

namespace engine {

ENGINE_COMPONENT(ParticleSystem);

/// Steps and draws the systems that play, so that the others cost a frame nothing.
class ParticleRunner : public Object {
public:
    ParticleRunner() {
        World::Current().At(FramePhase::Particles).Connect(this, &ParticleRunner::Step);
        GetRenderer().Collecting().Connect(this, &ParticleRunner::Draw);
    }

    void Add(ParticleSystem* system) {
        // Both `Start` and `Emit` come here, often for a system that is listed already; a second
        // entry would step it twice a frame.
        if (!Contains(_systems, system))
            _systems.emplace_back(system);
    }

private:
    void Step() {
        // A listener of `Stopped` may start more systems, which wait for the next frame.
        for (std::size_t i = 0, count = _systems.size(); i < count; ++i) {
            // Looked at right before its step, since a listener may have destroyed or disabled a
            // system further down the list.
            if (ParticleSystem* system = _systems[i]; system && system->IsActiveAndEnabled() && !system->IsDestroying())
                system->Step();
        }
        // Left until after the loop, whose indices would shift otherwise. A system that a listener
        // has started again stays.
        std::erase_if(_systems, [](const ParticleSystem* system) { return !system || !system->IsPlaying(); });
    }

    void Draw(DrawList& list) {
        for (const ParticleSystem* system : _systems) {
            if (!system || !system->_drawsItself || system->IsDestroying() || !list.Shows(system->GetNode().GetLayer()))
                continue;
            // A batch carries one texture, so each texture gets its own. With none, a single
            // untextured batch is drawn.
            for (int texture = 0; texture < std::max(Count(system->_textures), 1); ++texture)
                DrawBatch(list, *system, texture);
        }
    }

    void DrawBatch(DrawList& list, const ParticleSystem& system, int texture) {
        const Vec3 origin = system.GetNode().Position();
        const Mat4 toWorld = system.ParticlesToWorld();
        // Transposing undoes the view's rotation, so the first two columns are the camera's right
        // and up in the world, and the quads face the camera. The factor makes their size follow
        // the node's scale.
        const Mat4 viewAxes = glm::transpose(list.WorldToView()) * std::abs(system.GetNode().WorldScale().x);
        _vertices.clear();
        _indices.clear();
        for (const Particle& particle : system._particles) {
            if (particle.texture != texture)
                continue;
            // Two triangles over the four corners, which come in order round the quad. The indices
            // go in before the vertices, while the count is still the number of this quad's first
            // corner: the second quad gets 4, 5, 6, 4, 6, 7.
            for (const int corner : {0, 1, 2, 0, 2, 3})
                _indices.push_back(Count(_vertices) + corner);
            const Vec3 center = TransformPoint(toWorld, particle.position) - origin;
            std::ranges::copy(system.Corners(particle, center, viewAxes[0], viewAxes[1]),
                              std::back_inserter(_vertices));
        }
        list.Add({.vertices = _vertices,
                  .indices = _indices,
                  .texture = system._textures.empty() ? nullptr : system._textures[texture].get(),
                  .material = system._additive ? _additive.get() : nullptr,
                  .transform = ComposeMatrix(origin, {}, Vec3(1)),
                  .sortingOrder = system._sortingOrder,
                  .depthTest = system._depthTest});
    }

    std::vector<Handle<ParticleSystem>> _systems;
    Asset<Material> _additive = Resources().Load<Material>("materials/SpriteAdditive");
    std::vector<BatchVertex> _vertices;
    std::vector<std::uint32_t> _indices;
};

namespace {

float FactorAt(const std::vector<float>& factors, float life) {
    if (factors.size() < 2)
        return factors.empty() ? 1 : factors[0];
    const float place = Clamp01(life) * static_cast<float>(factors.size() - 1);
    // At the end of a life `place` is the last index; stopping one earlier keeps `index + 1`
    // inside the list, and the blend then gives the last factor.
    const int index = std::min(FloorToInt(place), Count(factors) - 2);
    return Lerp(factors[index], factors[index + 1], place - static_cast<float>(index));
}

/// Takes the whole number out of `owed`.
int TakeWhole(float& owed) {
    // From 2.7 owed it takes 2 and leaves 0.7, so that a low rate still adds up over many frames.
    const int whole = FloorToInt(owed);
    owed -= static_cast<float>(whole);
    return whole;
}

} // namespace

void Read(const Data& data, ValueRange& range) {
    const auto ends = data.As<Vec2>();
    range = {ends.x, ends.y};
}

void ParticleSystem::Play() {
    GetNode().ForEachInChildren<ParticleSystem>(Inactive::Skip, [](ParticleSystem& system) { system.Start(); });
}

void ParticleSystem::Stop() {
    GetNode().ForEachInChildren<ParticleSystem>(Inactive::Skip,
                                                [](ParticleSystem& system) { system._emitting = false; });
}

void ParticleSystem::Clear() {
    GetNode().ForEachInChildren<ParticleSystem>(Inactive::Skip, [](ParticleSystem& system) {
        system._particles.clear();
        // Otherwise the next step would emit along the way from where the node was before.
        system._lastPosition.reset();
    });
}

// Works without `Play` as well: the runner is told of the system, while `_emitting` stays as it
// is.
void ParticleSystem::Emit(int count) {
    if (!IsActiveAndEnabled() || count <= 0)
        return;
    // More than `_maxParticles` never fit, so a huge count need not be counted down.
    for (int i = std::min(count, _maxParticles); i > 0; --i)
        Spawn(Vec3(0));
    Service<ParticleRunner>().Add(this);
}

Mat4 ParticleSystem::ParticlesToWorld() const {
    // In world space a moving node leaves its particles behind; otherwise they move along with it.
    return _worldSpace ? Mat4(1) : GetNode().LocalToWorld();
}

Mat4 ParticleSystem::WorldToParticles() const {
    return _worldSpace ? Mat4(1) : GetNode().WorldToLocal();
}

float ParticleSystem::DeltaTime() const {
    return _unscaledTime ? Time().unscaledDelta : Time().delta;
}

std::array<BatchVertex, 4> ParticleSystem::Corners(const Particle& particle, const Vec3& center, const Vec3& right,
                                                   const Vec3& up) const {
    // A particle without a lifetime counts as at its end, which avoids dividing by 0.
    const float life = particle.lifetime > 0 ? particle.age / particle.lifetime : 1;
    Vec2 half(particle.size * FactorAt(_sizeOverLife, life) / 2);
    // The size is the width, and the height follows the texture: one of 64 by 128 makes the quad
    // twice as high as wide.
    if (const Texture* texture = _textures.empty() ? nullptr : _textures[particle.texture].get())
        half.y *= static_cast<float>(texture->Size().y) / static_cast<float>(texture->Size().x);
    // `_flutter` counts turns per second. The cosine squashes the quad and, below 0, flips it, as
    // if it tumbled.
    if (_flutter > 0)
        half.y *= std::cos(particle.flutterPhase + 2 * Pi * _flutter * particle.age);

    float angle = particle.rotation * RadiansPerDegree;
    if (_alignToVelocity) {
        const Vec3 way = _worldSpace ? particle.velocity : GetNode().TransformDirection(particle.velocity);
        // Turns the quad's upper edge towards the velocity as the camera sees it. Flying along
        // `right` gives -90 degrees, for which `along` below points along `right`.
        angle += std::atan2(-glm::dot(way, right), glm::dot(way, up));
    }
    const Vec3 across = (right * std::cos(angle) + up * std::sin(angle)) * half.x;
    const Vec3 along = (up * std::cos(angle) - right * std::sin(angle)) * half.y;
    const Color32 color = ToColor32(particle.color.WithAlpha(particle.color.a * FactorAt(_alphaOverLife, life)));
    // Lower left, upper left, upper right, lower right; the texture's v is 0 at the top.
    return {{{center - across - along, {0, 1}, color},
             {center - across + along, {0, 0}, color},
             {center + across + along, {1, 0}, color},
             {center + across - along, {1, 1}, color}}};
}

void ParticleSystem::OnCreate() {
    constexpr int MostParticles = 10'000;
    _maxParticles = Clamp(_maxParticles, 0, MostParticles);
    for (ParticleBurst& burst : _bursts) {
        burst.minCount = Clamp(burst.minCount, 0, MostParticles);
        // Bounded by the clamped minimum, so that the range is never reversed: 5 to 3 becomes 5 to
        // 5.
        burst.maxCount = Clamp(burst.maxCount, burst.minCount, MostParticles);
    }
    // Seeded by instance, so that systems with equal settings do not emit alike.
    _random = Random(InstanceId());
}

void ParticleSystem::OnEnable() {
    if (_playOnEnable)
        Start();
}

// Drops the particles at once. The runner skips a disabled system's step, so `_stopped` is not
// raised for it.
void ParticleSystem::OnDisable() {
    _emitting = false;
    _particles.clear();
}

void ParticleSystem::Start() {
    // Its own enable hook may be yet to come, when another's calls `Play`.
    if (_emitting || !IsEnabled() || !GetNode().IsActiveInScene())
        return;
    _emitting = true;
    // Fractions owed from an earlier run do not count towards this one.
    _time = _owedByTime = _owedByDistance = 0;
    _lastPosition.reset();
    Service<ParticleRunner>().Add(this);
}

void ParticleSystem::Step() {
    // Moving comes before emission, so that a new particle is first drawn where it was spawned, at
    // age 0.
    MoveParticles(DeltaTime());
    if (_emitting)
        RunEmission(DeltaTime());
    if (!IsPlaying())
        _stopped.Emit();
}

void ParticleSystem::MoveParticles(float delta) {
    const Node& node = GetNode();
    // In its own space the particles' gravity is turned into the node's axes, so that they fall
    // the same way in the world however the node is tilted.
    const Vec3 gravity =
        _worldSpace ? _gravity * std::abs(node.WorldScale().x) : node.InverseTransformDirection(_gravity);
    // The exponential makes drag independent of the frame rate: two steps of half the length keep
    // as much speed as one whole step.
    const float kept = std::exp(-_drag * delta);
    for (Particle& particle : _particles) {
        particle.age += delta;
        particle.velocity = (particle.velocity + gravity * delta) * kept;
        particle.position += particle.velocity * delta;
        particle.rotation += particle.spin * delta;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::RunEmission(float delta) {
    const float from = _time;
    _time += delta;
    for (const ParticleBurst& burst : _bursts) {
        // The start of the step counts and its end does not, so a burst on the border between two
        // steps comes once, and one at 0 comes in the first step. The 1 is there because `Range`
        // leaves out its upper end.
        if (burst.time >= from && burst.time < _time)
            Emit(_random.Range(burst.minCount, burst.maxCount + 1));
    }
    _owedByTime += _rate * delta;
    Emit(TakeWhole(_owedByTime));
    EmitAlongPath();
    if (_time >= _duration) {
        // Starts the next round at exactly 0, without the overshoot, so that bursts at 0 are met
        // again.
        _time = 0;
        _emitting = _looping;
    }
}

void ParticleSystem::EmitAlongPath() {
    const Vec3 position = GetNode().Position();
    // Points from the present place to that of the last step. The first step after a start has no
    // last place, and gives a zero vector.
    const Vec3 back = std::exchange(_lastPosition, position).value_or(position) - position;
    // Measured in the node's own units, so that an effect scaled to twice its size emits as much
    // over twice the way.
    _owedByDistance += _rateOverDistance * glm::length(TransformVector(GetNode().WorldToLocal(), back));
    const int count = std::min(TakeWhole(_owedByDistance), _maxParticles);
    // Spreads the particles evenly over the way: four of them sit at 0, 1/4, 1/2 and 3/4 of it, so
    // that a fast node leaves no clumps.
    for (int i = 0; i < count; ++i)
        Spawn(back * (static_cast<float>(i) / static_cast<float>(count)));
}

// Adds one particle, or none when the system is full. `worldOffset` matters only in world space.
void ParticleSystem::Spawn(const Vec3& worldOffset) {
    if (Count(_particles) >= _maxParticles)
        return;
    const Vec3 way = PickDirection();
    const Vec3 inBox{_random.Value(), _random.Value(), _random.Value()};
    // Taking off 0.5 centres the box on the node. Place and velocity share `way`, so that
    // particles fly outwards from the radius.
    Particle particle{.position = (inBox - 0.5f) * _box + way * Pick(_radius),
                      .velocity = way * Pick(_speed),
                      .lifetime = Pick(_lifetime),
                      .size = Pick(_size),
                      .rotation = Pick(_rotation),
                      .spin = Pick(_spin),
                      .flutterPhase = _random.Range(0.0f, 2 * Pi),
                      .color = _colors.empty() ? White : _random.Pick(_colors),
                      .texture = _random.Range(0, Count(_textures))};
    if (_worldSpace) {
        // Fixed in the world at birth, since the node's later moves no longer reach the particle.
        particle.position = GetNode().TransformPoint(particle.position) + worldOffset;
        particle.velocity = TransformVector(GetNode().LocalToWorld(), particle.velocity);
    }
    _particles.push_back(particle);
}

Vec3 ParticleSystem::PickDirection() {
    // Stays in the xy plane, turned by up to `_spread` degrees to either side.
    if (_flat)
        return AngleAxis(_random.Range(-_spread, _spread), Forward) * Normalized(Vec3(Vec2(_direction), 0));
    // Even over the cap of the sphere.
    const float along = _random.Range(std::cos(_spread * RadiansPerDegree), 1.0f);
    // Bands of equal height on a sphere have equal areas, which is why the cosine is picked evenly
    // and not the angle. A spread of 90 degrees lets `along` run from 0 to 1, half the sphere.
    const float around = _random.Range(0.0f, 2 * Pi);
    const float out = std::sqrt(std::max(1 - along * along, 0.0f));
    // The cap was picked round `Forward` and is now turned to `_direction`.
    return FromToRotation(Forward, _direction) * Vec3(out * std::cos(around), out * std::sin(around), along);
}

} // namespace engine
