/*
 * Draws repeatable random numbers by stepping a 64-bit state and mixing a copy of it. The other
 * draws build on that step, so adding, dropping or reordering one changes what a seed gives from
 * there on.
 */
#include "engine/core/Random.h"

namespace engine {

// SplitMix64: neighbouring seeds give unrelated streams.
std::uint64_t Random::Next() {
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

float Random::Value() {
    // Keeps the top 24 bits, which a float holds exactly, so the largest result stays below 1.
    return static_cast<float>(Next() >> 40) * 0x1p-24f;
}

int Random::Range(int first, int end) {
    if (end <= first)
        return first;
    // Widened first, because the span can exceed an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{end} - first);
    return static_cast<int>(first + static_cast<std::int64_t>(Next() % span));
}

float Random::Range(float low, float high) {
    return LerpUnclamped(low, high, Value());
}

Vec2 Random::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * Pi);
    // Area grows with the radius squared: the root sends 0.25 to radius 0.5, which encloses a
    // quarter of the disc.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 Random::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vec3 Random::OnUnitSphere() {
    const float angle = Range(0.0f, 2 * Pi);
    // Slices of equal height on a sphere have equal area, so a uniform z spreads the points
    // evenly.
    const float z = Range(-1.0f, 1.0f);
    const float radius = std::sqrt(1 - z * z);
    return {radius * std::cos(angle), radius * std::sin(angle), z};
}

} // namespace engine
