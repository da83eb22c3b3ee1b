/*
 * Scalar, angle and rotation helpers on top of GLM. Angles come in and go out in degrees, and
 * radians appear only inside. Where a direction is needed it is normalized first, and a zero
 * vector leads to no rotation or a zero angle instead of NaN.
 */
#include "engine/core/Math.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <limits>

namespace engine {
namespace {

// Expects a unit vector. Crossing with Up fails for a direction along Up, so steep ones are
// crossed with Forward.
Vec3 AnyPerpendicular(const Vec3& direction) {
    return glm::normalize(glm::cross(std::abs(direction.y) < 0.9f ? Up : Forward, direction));
}

float ArcCosineDegrees(float cosine) {
    // Rounding can push a cosine just past 1, where acos gives NaN.
    return std::acos(Clamp(cosine, -1.0f, 1.0f)) / RadiansPerDegree;
}

} // namespace

bool Approximately(float a, float b) {
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    // The tiny floor makes 0 equal to 0, since the strict comparison would fail against a
    // tolerance of zero.
    return std::abs(a - b) < std::max(tolerance, 8 * std::numeric_limits<float>::denorm_min());
}

float MoveTowards(float from, float to, float maxStep) {
    if (std::abs(to - from) <= maxStep)
        return to;
    return to > from ? from + maxStep : from - maxStep;
}

float Repeat(float value, float length) {
    // Repeat(-90, 360) has a floor of -1 and gives 270. The clamp catches rounding at either end.
    return Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20.
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // NaN passes through the clamp, and casting it or an out-of-range value to int is undefined.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp<double>(value, Limits::min(), Limits::max()));
}

int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? Quat() : glm::angleAxis(degrees * RadiansPerDegree, unit);
}

Quat FromEuler(const Vec3& degrees) {
    return AngleAxis(degrees.y, Up) * AngleAxis(degrees.x, Right) * AngleAxis(degrees.z, Forward);
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // The third column is the turned forward axis: (sinY cosX, -sinX, cosY cosX).
    const float cosX = std::hypot(m[2].x, m[2].z);
    Vec3 radians(std::atan2(-m[2].y, cosX), std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y));
    // Looking straight up or down, the other two axes coincide: Y takes the whole turn.
    if (cosX < 1e-4f)
        radians = {radians.x, std::atan2(-m[0].z, m[0].x), 0};
    Vec3 degrees = radians / RadiansPerDegree;
    // -90 becomes 270, but a negative within rounding of zero becomes 0, not almost 360.
    for (int axis = 0; axis < 3; ++axis)
        degrees[axis] = degrees[axis] < -1e-4f ? degrees[axis] + 360 : std::max(0.0f, degrees[axis]);
    return degrees;
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0))
        return {};
    Vec3 x = Normalized(glm::cross(up, z));
    // Forward runs along up, which leaves the sideways axis open.
    if (x == Vec3(0))
        x = AnyPerpendicular(z);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    const float cosine = glm::dot(a, b);
    // For opposite vectors both parts of the quaternion below vanish, so any perpendicular axis
    // serves for the half turn.
    if (cosine < -0.999999f)
        return AngleAxis(180, AnyPerpendicular(a));
    // Normalizing halves the angle: at 90 degrees, w and the axis part are both 1, which is a half
    // angle of 45.
    return glm::normalize(Quat(1 + cosine, glm::cross(a, b)));
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
    return SlerpUnclamped(from, to, Clamp01(t));
}

Quat SlerpUnclamped(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, t));
}

Quat Inverse(const Quat& rotation) {
    return glm::conjugate(rotation);
}

float AngleBetween(const Quat& a, const Quat& b) {
    const Quat turn = Inverse(a) * b;
    // A quaternion and its negative are the same rotation; the absolute w picks the shorter turn,
    // at most 180.
    return 2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) / RadiansPerDegree;
}

float AngleBetween(const Vec3& a, const Vec3& b) {
    const float lengths = glm::length(a) * glm::length(b);
    return lengths > 0 ? ArcCosineDegrees(glm::dot(a, b) / lengths) : 0;
}

Mat4 ComposeMatrix(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

} // namespace engine
