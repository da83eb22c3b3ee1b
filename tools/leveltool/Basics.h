#pragma once

#include "engine/core/Geometry.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <limits>
#include <stdexcept>

namespace peelbox::leveltool {

using engine::Bounds;
using engine::Quat;
using engine::Vec2;
using engine::Vec3;
using Basis = glm::mat3;

constexpr float HalfTurn = engine::Pi;
constexpr float QuarterTurn = engine::Pi / 2;
constexpr float Far = std::numeric_limits<float>::max();

/// Something wrong with a level; the message tells its author where and why.
class LevelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Zero inside.
inline float DistanceTo(const Bounds& box, Vec3 point) {
    return glm::length(point - glm::clamp(point, box.min, box.max));
}

inline bool AreNear(const Bounds& a, const Bounds& b, float gap) {
    return glm::all(glm::lessThan(a.min - gap, b.max)) && glm::all(glm::lessThan(b.min - gap, a.max));
}

/// The unit vector along `vector`, or `fallback` when it is too short to have a direction.
template <class Vector>
Vector UnitOr(Vector vector, Vector fallback) {
    const float length = glm::length(vector);
    return length > 1e-6f ? vector / length : fallback;
}

/// Radians between two unit vectors.
inline float Radians(Vec3 a, Vec3 b) {
    return std::acos(glm::clamp(glm::dot(a, b), -1.0f, 1.0f));
}

/// What is left of `vector` in the plane with this unit normal.
inline Vec3 Flatten(Vec3 vector, Vec3 normal) {
    return vector - normal * glm::dot(vector, normal);
}

/// Euler angles in degrees, applied Z, X, Y.
inline Basis Turned(Vec3 degrees) {
    return glm::mat3_cast(engine::FromEuler(degrees));
}

} // namespace peelbox::leveltool
