/*
 * Converts a finger's movement in each frame into a rotation, and lets the rotation run on
 * afterwards. `Swipe::Turn` snaps the drag to a sector, caps its length, applies the start ramp
 * and the acceleration, and feeds the result into a running average. `Momentum` takes a starting
 * velocity and shrinks it frame by frame until it is exactly zero. Both carry state from one frame
 * to the next, and neither has a way to clear it, so a new drag needs a new object.
 */
#include "game/level/touch/Turning.h"

namespace peelbox {

using namespace engine;

namespace {

constexpr float VelocitySmoothing = 0.2f;
constexpr float AccelerationSmoothing = 0.3f;
/// The cosine of the widest bend that still counts as the same direction.
constexpr float SameDirection = 0.5f;
/// Momentum falls to e^-5 of itself in `endInertia` seconds.
constexpr float MomentumDecay = 5;
/// A squared length below which a vector has no direction to speak of.
constexpr float Negligible = 0.01f;
constexpr float LeastAcceleratedDrag = 0.1f;

} // namespace

Vec2 Swipe::Turn(const TurnTuning& tuning, Vec2 drag, float age, float frameSeconds) {
    drag = SnapToSector(tuning, drag);
    // The cap comes before the acceleration, which can still carry the turn beyond it.
    if (tuning.maxSpeedValue > 0 && glm::length(drag) > tuning.maxSpeedValue)
        drag = Normalized(drag) * tuning.maxSpeedValue;
    const float ramp = tuning.startInertia > 0 ? glm::smoothstep(0.0f, tuning.startInertia, age) : 1;
    // The axes swap: a sideways drag turns about y and an upright one about x. A drag of (10, 0)
    // at 0.2 degrees a pixel, with full ramp and no acceleration, gives (0, -2).
    const Vec2 turn = Vec2(drag.y, -drag.x) * Accelerate(tuning, drag, frameSeconds) * ramp * tuning.rotationSpeed;
    _smoothedFrameRotation = Lerp(_smoothedFrameRotation, turn, VelocitySmoothing);
    return turn;
}

Vec2 Swipe::SnapToSector(const TurnTuning& tuning, Vec2 drag) {
    if (tuning.directionSegments < 1 || LengthSquared(drag) <= Negligible)
        return drag;
    Vec2 direction = Normalized(drag);
    // Only directions within 90 degrees of the smoothed one are blended. A reversal is taken at
    // once, since averaging opposite directions would leave almost none.
    if (LengthSquared(_smoothedSwipeDir) >= Negligible && glm::dot(direction, _smoothedSwipeDir) >= 0)
        direction = Lerp(_smoothedSwipeDir, direction, tuning.directionSmoothing);
    _smoothedSwipeDir = direction;

    const float sector = 2 * Pi / static_cast<float>(tuning.directionSegments);
    // With 8 segments a sector is 45 degrees, so a drag at 50 degrees rounds to sector 1 and goes
    // at 45. The length is kept.
    const float angle = sector * static_cast<float>(RoundToInt(std::atan2(direction.y, direction.x) / sector));
    return glm::length(drag) * Vec2(std::cos(angle), std::sin(angle));
}

float Swipe::Accelerate(const TurnTuning& tuning, Vec2 drag, float frameSeconds) {
    if (tuning.swipeAcceleration <= 0 || LengthSquared(drag) <= LeastAcceleratedDrag)
        return 1;
    const Vec2 direction = Normalized(drag);
    // The last direction starts at zero, so the first frame fails this test and starts the clock
    // at 0, for a factor of 1.
    const bool keepsDirection = glm::dot(direction, _lastSwipeDirection) > SameDirection;
    _continuousSwipeTime = keepsDirection ? _continuousSwipeTime + frameSeconds : 0;
    _lastSwipeDirection = Normalized(Lerp(_lastSwipeDirection, direction, AccelerationSmoothing));
    return 1 + tuning.swipeAcceleration * _continuousSwipeTime;
}

Momentum::Momentum(Vec2 velocity) : _velocity(LengthSquared(velocity) > 1 ? velocity : Vec2(0)) {}

Vec2 Momentum::Advance(float endInertia, float frameSeconds) {
    _age += frameSeconds;
    // The exponent grows with the frame's length, so the decay over a second does not depend on
    // the frame rate.
    _velocity *= endInertia > 0 ? std::exp(-MomentumDecay * frameSeconds / endInertia) : 0;
    if (LengthSquared(_velocity) < Negligible || _age > 2 * endInertia)
        _velocity = Vec2(0);
    return _velocity * frameSeconds;
}

} // namespace peelbox
