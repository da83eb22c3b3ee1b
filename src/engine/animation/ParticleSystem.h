#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/Random.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

#include <array>
#include <optional>
#include <vector>

namespace engine {

class Data;
class Texture;
struct BatchVertex;

/// Each particle draws its own value from this; written as [low, high] or as one number.
struct ValueRange {
    float low = 0;
    float high = 0;
};

void Read(const Data& data, ValueRange& range);

/// Emits a number of particles at once, `time` seconds into each round.
struct ParticleBurst {
    float time = 0;
    int minCount = 1;
    /// Included; it counts as `minCount` when it is less.
    int maxCount = 0;

    ENGINE_RECORD(ParticleBurst, time, minCount, maxCount)
};

struct Particle {
    /// In the system's own space, or in the world for a system in world space.
    Vec3 position;
    Vec3 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 1;
    float rotation = 0;
    float spin = 0;
    float flutterPhase = 0;
    Color color;
    /// Which of the system's textures it shows.
    int texture = 0;
};

/// Emits and moves small pictures that face the camera. Lengths are in the node's own units. It draws itself in 3D,
/// unless a `UIParticles` on its node draws it on a canvas. It has its own random numbers, so that an effect never
/// changes how a game plays.
class ParticleSystem : public Component {
public:
    /// Starts a round of emission, here and in the systems below, unless one runs. Living particles stay.
    void Play();
    /// Ends the emission, here and below. Living particles live on.
    void Stop();
    /// Removes the living particles, here and below. A trail starts anew, so the node may jump without leaving one.
    void Clear();
    /// Adds particles now, playing or not.
    void Emit(int count);

    bool IsEmitting() const { return _emitting; }
    /// It emits, or some of its particles live.
    bool IsPlaying() const { return _emitting || !_particles.empty(); }
    bool IsLooping() const { return _looping; }
    void SetLooping(bool looping) { _looping = looping; }
    const std::vector<ParticleBurst>& Bursts() const { return _bursts; }
    /// Raised when the emission is over and the last particle has gone.
    Signal<>& Stopped() { return _stopped; }

    /// For whoever steers particles; one whose age reaches its lifetime is removed by the next step.
    std::vector<Particle>& Particles() { return _particles; }
    /// Takes the particles' positions to the world.
    Mat4 ParticlesToWorld() const;
    Mat4 WorldToParticles() const;
    /// This frame's seconds on the system's clock.
    float DeltaTime() const;

    /// For whoever draws them.
    const std::vector<Particle>& Particles() const { return _particles; }
    const std::vector<Asset<Texture>>& Textures() const { return _textures; }
    bool IsAdditive() const { return _additive; }
    void SetDrawsItself(bool draws) { _drawsItself = draws; }
    /// A particle's corners, clockwise from the bottom left, around `center`; `right` and `up` are one unit long there.
    std::array<BatchVertex, 4> Corners(const Particle& particle, const Vec3& center, const Vec3& right,
                                       const Vec3& up) const;

private:
    friend class ParticleRunner;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Start();
    void Step();
    void MoveParticles(float delta);
    void RunEmission(float delta);
    void EmitAlongPath();
    void Spawn(const Vec3& worldOffset);
    Vec3 PickDirection();
    float Pick(const ValueRange& range) { return _random.Range(range.low, range.high); }

    /// The seconds in one round.
    float _duration = 1;
    bool _looping = false;
    bool _playOnEnable = true;
    bool _unscaledTime = false;
    /// Particles stay behind when the node moves.
    bool _worldSpace = false;
    int _maxParticles = 300;

    /// Particles a second, and for each unit that the node moves.
    float _rate = 0;
    float _rateOverDistance = 0;
    std::vector<ParticleBurst> _bursts;

    /// Particles fly within `spread` degrees of `direction`; 180 is every way.
    Vec3 _direction = Up;
    float _spread = 180;
    /// They fly only in the node's XY plane, as on a canvas.
    bool _flat = true;
    /// They start anywhere in a box of this size, and from there `radius` along their way.
    Vec3 _box{0};
    ValueRange _radius;

    ValueRange _lifetime{1, 1};
    ValueRange _speed;
    /// The width; the height follows the texture.
    ValueRange _size{1, 1};
    ValueRange _rotation;
    /// Degrees a second.
    ValueRange _spin;
    /// Their top points where they fly.
    bool _alignToVelocity = false;
    /// How often a second they turn over, like falling paper.
    float _flutter = 0;
    /// Along the world's axes.
    Vec3 _gravity{0};
    /// How quickly they slow down, per second.
    float _drag = 0;
    /// Factors, evenly spaced over a particle's life.
    std::vector<float> _sizeOverLife;
    std::vector<float> _alphaOverLife;

    /// Each particle takes one of the colours and one of the textures.
    std::vector<Color> _colors;
    std::vector<Asset<Texture>> _textures;
    bool _additive = false;
    int _sortingOrder = 0;
    bool _depthTest = true;
    Signal<> _stopped;

    std::vector<Particle> _particles;
    Random _random;
    std::optional<Vec3> _lastPosition;
    float _time = 0;
    /// Fractions of a particle that the two rates have earned.
    float _owedByTime = 0;
    float _owedByDistance = 0;
    bool _emitting = false;
    bool _drawsItself = true;

    ENGINE_FIELDS(ParticleSystem, Component, _duration, _looping, _playOnEnable, _unscaledTime, _worldSpace,
                  _maxParticles, _rate, _rateOverDistance, _bursts, _direction, _spread, _flat, _box, _radius,
                  _lifetime, _speed, _size, _rotation, _spin, _alignToVelocity, _flutter, _gravity, _drag,
                  _sizeOverLife, _alphaOverLife, _colors, _textures, _additive, _sortingOrder, _depthTest, _stopped,
                  Play, Stop)
};

} // namespace engine
