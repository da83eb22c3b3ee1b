#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cmath>

// Space is left-handed: +X right, +Y up, +Z away from the camera. Angles are in degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Size2 = glm::ivec2;
using Mat4 = glm::mat4;
/// The default is no rotation. `a * b` applies b first.
using Quat = glm::quat;

constexpr float Pi = 3.14159265358979f;
constexpr float RadiansPerDegree = Pi / 180;
constexpr Vec3 Right{1, 0, 0};
constexpr Vec3 Up{0, 1, 0};
constexpr Vec3 Forward{0, 0, 1};

/// Unlike `std::clamp`, it is defined for `low > high`: the lower bound is tested first.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    return value < low ? low : value > high ? high : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Holds `t` within 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between `from` and `to`, within 0..1; 0 when the two are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

template <class Vector>
float LengthSquared(const Vector& vector) {
    return glm::dot(vector, vector);
}

/// The zero vector for one no longer than 0.00001.
template <class Vector>
Vector Normalized(const Vector& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector(0);
}

/// Equal but for rounding: within a millionth of the larger magnitude.
bool Approximately(float a, float b);
float MoveTowards(float from, float to, float maxStep);
/// Wraps `value` into 0..length.
float Repeat(float value, float length);
/// The shortest turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to);

/// Conversions to `int` saturate, and NaN gives 0.
int TruncateToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
/// Halves go to the even neighbour.
int RoundToInt(double value);

Quat AngleAxis(float degrees, const Vec3& axis);
/// Turns about Z, then X, then Y.
Quat FromEuler(const Vec3& degrees);
/// Each angle in 0..360.
Vec3 ToEuler(const Quat& rotation);
/// Turns +Z to `forward`, with +Y as near to `up` as it can be. No rotation for a zero `forward`.
Quat LookRotation(const Vec3& forward, const Vec3& up = Up);
Quat FromToRotation(const Vec3& from, const Vec3& to);
/// The shortest way, with `t` held within 0..1.
Quat Slerp(const Quat& from, const Quat& to, float t);
Quat SlerpUnclamped(const Quat& from, const Quat& to, float t);
/// For unit quaternions.
Quat Inverse(const Quat& rotation);
float AngleBetween(const Quat& a, const Quat& b);
float AngleBetween(const Vec3& a, const Vec3& b);

/// Scales, then turns, then moves.
Mat4 ComposeMatrix(const Vec3& position, const Quat& rotation, const Vec3& scale);

inline Vec3 TransformPoint(const Mat4& matrix, const Vec3& point) {
    return matrix * Vec4(point, 1);
}

inline Vec3 TransformVector(const Mat4& matrix, const Vec3& vector) {
    return matrix * Vec4(vector, 0);
}

} // namespace engine
